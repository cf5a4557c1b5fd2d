/*
 * Steps a LoadingScene frame by frame while it fills the bar held by StoreManager, then checks
 * that the scene chosen by the SCENE_NO preference becomes active only after the extra wait.
 */
#include <gtest/gtest.h>

#include "core/LoadingScene.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "support/PrefsFixture.h"

namespace {

class BarRelay : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // The build list has to be loaded first, because the next line dereferences what ByIndex
        // returns.
        wm::BuildList::Load(std::string(WENDMOOR_TEST_DIR) + "/fixtures");
        wm::SceneManager::LoadNow(*wm::BuildList::ByIndex(0), wm::LoadSceneMode::Single);
    }
};

TEST_F(BarRelay, FillsTheBarThenLetsTheTargetInAfterItsWait) {
    auto* game = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    game->bar = wm::GameObject::Create("Fill", game->transform())->AddComponent<wm::Image>();
    wm::PlayerPrefs::SetInt(VariableConstants::SCENE_NO, 1);
    auto* relay = wm::GameObject::Create("Relay")->AddComponent<LoadingScene>();
    relay->wait = 1;
    Frames(60);  // a second: part way to the first 0.3
    EXPECT_GT(game->bar->fillAmount(), 0.05f);
    EXPECT_LT(game->bar->fillAmount(), 0.3f);
    Frames(60 * 6);  // 2 s to 0.3, then 5 s to full
    EXPECT_EQ(wm::SceneManager::GetActiveScene().name(), "First") << "held until the wait is over";
    // Seven seconds have passed, 2 + 5 for the bar; these frames add the 1 s wait and five more
    // for the switch.
    Frames(60 + 5);
    EXPECT_EQ(wm::SceneManager::GetActiveScene().name(), "Second");
    EXPECT_FLOAT_EQ(game->bar->fillAmount(), 1.0f);
}

}  // namespace
