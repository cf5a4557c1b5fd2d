#pragma once
// The generated house loaded on a fresh data folder, its controller started and the control
// tutorial already seen: for tests that play the chores on the real scene.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "chapters/house/MsgArray.h"
#include "player/IPickable.h"
#include "engine/ui/Text.h"

#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "support/PrefsFixture.h"

namespace wm::test {

class HouseSceneFixture : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        BuildList::Load(WENDMOOR_SOURCE_DIR);
        PlayerPrefs::SetInt(VariableConstants::CONTROL_TUTORIAL, 1);
        ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByIndex(1), LoadSceneMode::Single));
        Frames(10);  // the controller's start and its glow slots from the rooms
        ASSERT_NE(ReferenceManager::Instance(), nullptr);
    }
    // Any object of that name, shown or hidden, or null; the house's own before a body in the
    // player's hands that bears the name of the item it stands for.
    static GameObject* Find(std::string_view name) {
        GameObject* held = nullptr;
        for (auto* t : World::FindObjectsOfType<Transform>(true)) {
            if (t->gameObject()->name() != name) continue;
            if (t->gameObject()->path().rfind("FPS Player/", 0) != 0) return t->gameObject();
            if (!held) held = t->gameObject();
        }
        return held;
    }
    // The same, as a test failure when there is none.
    static GameObject* Named(std::string_view name) {
        GameObject* found = Find(name);
        if (!found) ADD_FAILURE() << "no object " << name;
        return found;
    }
    static ReferenceManager* house() { return ReferenceManager::Instance(); }
    // The player's use on the object of that name.
    static void Use(std::string_view name) {
        auto* pickable = Named(name) ? Named(name)->GetComponent<IPickable>() : nullptr;
        ASSERT_NE(pickable, nullptr) << name << " takes no use";
        pickable->PickUpItem();
    }
    static bool Shown(std::string_view name) { return Named(name) && Named(name)->activeInHierarchy(); }
    // The instruction text, and step text n of the running level type.
    static std::string Instruction() { return house()->currentTaskMsg ? house()->currentTaskMsg->text : ""; }
    static std::string Step(int n) {
        return MsgArray::Instance()->taskMsgList[static_cast<size_t>(house()->currentLevel)][static_cast<size_t>(n)];
    }
};

}  // namespace wm::test
