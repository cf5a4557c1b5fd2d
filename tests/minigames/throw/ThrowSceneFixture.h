#pragma once
// The throw game's real scene for tests: loaded from the build list with the game manager
// beside it, the input gate open, and the helpers that throw and wait as a player would.

#include <gtest/gtest.h>

#include <string>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "support/PrefsFixture.h"

namespace wm::test {

class ThrowGameScene : public PrefsFixture {
protected:
    using VC = VariableConstants;

    void SetUp() override {
        PrefsFixture::SetUp();
        KeepFilesInDataDir();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
        auto* gm = wm::GameObject::Create("GameManager");
        wm::DontDestroyOnLoad(gm);
        store = gm->AddComponent<StoreManager>();
        store->alert_dialog = wm::GameObject::Create("alert", gm->transform());
        store->alert_dialog->SetActive(false);
    }
    void TearDown() override {
        wm::Application::SetPaths(".", ".");
        PrefsFixture::TearDown();
    }
    void Load() {
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByName("DiaperThrow"), wm::LoadSceneMode::Single));
        Frames(3);  // the first group's marker stops the rig where it starts
        VC::IS_MINIGAME_POPUP_CLOSE = true;  // as the start popup's close does a second later
        manager = ThrowGame::GameManager::Instance();
        weapon = ThrowGame::ThrowWeaponController::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(weapon, nullptr);
    }
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static void Tap() {
        wm::Input::FeedMouseButton(0, true);
        Frames(1);
        wm::Input::FeedMouseButton(0, false);
        Frames(1);
    }
    ThrowGame::OpponentController* Opponent(int index, int group = 0) const {
        auto* enemies =
            manager->currentLevel->transform()->Find("Groups/Group" + std::to_string(group) + "/Enemies");
        return enemies ? enemies->GetChild(index)->gameObject()->GetComponent<ThrowGame::OpponentController>() : nullptr;
    }
    // Aims at an opponent's body and throws; waits until the diaper is home again.
    void ThrowAt(ThrowGame::OpponentController* opponent) { ThrowAt(opponent->transform()->position()); }
    void ThrowAt(const glm::vec3& point) {
        weapon->aimtarget->SetPosition(point);
        Tap();
        for (int frame = 0; frame < 600 && (weapon->isAttacking || weapon->move); ++frame) Frames(1);
    }

    void KillGroup(int group) {
        auto* enemies =
            manager->currentLevel->transform()->Find("Groups/Group" + std::to_string(group) + "/Enemies");
        for (int i = 0; i < enemies->childCount(); ++i) {
            ThrowGame::OpponentController* opponent = Opponent(i, group);
            for (int hits = 0; hits < 4 && opponent->alive; ++hits) ThrowAt(opponent);
            EXPECT_FALSE(opponent->alive) << group << "/" << i;
        }
    }
    float RigZ() const { return weapon->pathFollower->transform()->position().z; }

    StoreManager* store = nullptr;
    wm::Ref<ThrowGame::GameManager> manager;
    wm::Ref<ThrowGame::ThrowWeaponController> weapon;
};

}  // namespace wm::test
