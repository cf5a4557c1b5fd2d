#pragma once
// The home scene as a run opens it, in this process: the game manager, its screens and the
// main menu, on a saved story position; and the presses and checks the menu's tests share.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "frontend/HomePanel.h"
#include "support/PrefsFixture.h"

namespace wm::test {

using VC = VariableConstants;
using wm::GameObject;

constexpr int kHomeScene = 8;

class HomeSceneFixture : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
    }
    // The home scene, opened on the saved story position as at the start of a run: nothing
    // kept from an earlier opening.
    void Open(int plan = 0, int position = 0) {
        std::vector<GameObject*> roots;
        for (auto* t : wm::World::FindObjectsOfType<wm::Transform>(true))
            if (!t->parent()) roots.push_back(t->gameObject());
        for (GameObject* root : roots) wm::DestroyImmediate(root);
        wm::PlayerPrefs::SetInt(VC::current_plan_key, plan);
        wm::PlayerPrefs::SetInt(VC::current_plan_level_key, position);
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByIndex(kHomeScene), wm::LoadSceneMode::Single));
        Frames(1);
        game = StoreManager::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(HomePanel::Instance(), nullptr);
    }
    static void Press(const std::string& path) {
        GameObject* object = wm::World::FindByPath(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<wm::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }
    static bool Shown(const wm::Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
    // Queued until analytics is ready, sent once it is.
    static bool Logged(const std::string& event) {
        if (std::ranges::find(VC::pendingEvents, event) != VC::pendingEvents.end()) return true;
        for (const auto& e : wm::PlatformJournal::Since(0, {"analytics"}))
            if (e.dump().find('"' + event + '"') != std::string::npos) return true;
        return false;
    }

    StoreManager* game = nullptr;
};

}  // namespace wm::test
