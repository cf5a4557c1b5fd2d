#pragma once
// Presses on the throw game's screens as a finger would: down and up on the middle of a
// shown element, each in a frame of its own.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace wm::test {

inline void PressOn(const std::string& path) {
    wm::GameObject* object = wm::World::FindByPath(path);
    ASSERT_NE(object, nullptr) << "no object at " << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path << " is hidden";
    const auto middle = object->GetComponent<wm::RectTransform>()->screenRect().center();
    wm::Input::FeedTouch(0, wm::TouchPhase::Began, middle);
    wm::Runtime::Frame(1.0f / 60);
    wm::Input::FeedTouch(0, wm::TouchPhase::Ended, middle);
    wm::Runtime::Frame(1.0f / 60);
}

inline bool ShownAt(const std::string& path) {
    wm::GameObject* object = wm::World::FindByPath(path);
    return object && object->activeInHierarchy();
}

}  // namespace wm::test
