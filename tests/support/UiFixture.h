#pragma once
// A clean world on a 1000 x 500 screen, with helpers to build UI from scene-file JSON and
// to touch the screen as a finger would, one frame per step.

#include <string>
#include <vector>

#include "engine/core/ObjectSerializer.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/EngineFixture.h"

namespace wm::test {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1000, 500);
    }

public:
    // `json` is a list of objects as a scene file writes them.
    static std::vector<GameObject*> Build(const std::string& json) {
        return ObjectSerializer::Load(ObjectSerializer::Parse(json, "test"), nullptr, World::activeScene(), "test");
    }
    static GameObject* At(const std::string& path) {
        GameObject* object = World::FindByPath(path);
        EXPECT_NE(object, nullptr) << "no object at " << path;
        return object;
    }
    template <class T>
    static T* Get(const std::string& path) {
        GameObject* object = At(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static Rect ScreenRectOf(const std::string& path) { return Get<RectTransform>(path)->screenRect(); }

    // A finger going down, moving and coming up, each in a frame of its own.
    static void Down(glm::vec2 at, int finger = 0) {
        Input::FeedTouch(finger, TouchPhase::Began, at);
        Frames(1);
    }
    static void MoveTo(glm::vec2 at, int finger = 0) {
        Input::FeedTouch(finger, TouchPhase::Moved, at);
        Frames(1);
    }
    static void Up(glm::vec2 at, int finger = 0) {
        Input::FeedTouch(finger, TouchPhase::Ended, at);
        Frames(1);
    }
    static void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }
};

}  // namespace wm::test
