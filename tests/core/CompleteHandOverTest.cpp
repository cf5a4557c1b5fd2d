#include <gtest/gtest.h>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "frontend/LevelCompleteManager.h"
#include "support/EngineFixture.h"

namespace {

using CompleteHandOver = wm::test::EngineFixture;

TEST_F(CompleteHandOver, ShowsTheCelebrationAndHandsTheLevelToTheScreenWhenThereIsOne) {
    auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    manager->level_complete_panel = wm::GameObject::Create("celebration");
    manager->level_complete_panel->SetActive(false);
    int started = 0, next = 0, declined = 0;
    manager->ShowCompleteDialog(2, 150, [&] { ++started; }, nullptr, [&] { ++declined; }, [&] { ++next; }, nullptr);
    EXPECT_TRUE(manager->level_complete_panel->activeSelf());  // no screen in the scene: still shown
    EXPECT_EQ(started, 0);

    auto* screen = wm::GameObject::Create("screen")->AddComponent<LevelCompleteManager>();
    manager->ShowCompleteDialog(2, 150, [&] { ++started; }, nullptr, [&] { ++declined; }, [&] { ++next; }, nullptr);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(screen->current_leveltime, 150);
    EXPECT_EQ(screen->c_level_id, manager->GetGlobleCurrentLevel(VariableConstants::CURRENT_STORY_LEVEL, 2, 0));
    ASSERT_TRUE(screen->OnBtnNext && screen->onBtnNoThanks);
    screen->OnBtnNext();
    screen->onBtnNoThanks();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(declined, 1);
}

TEST_F(CompleteHandOver, TheDeclineButtonsAdRouteCallsBackAtOnceOnlineOrNot) {
    auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    int closed = 0;
    manager->ShowNoThanksAd([&] { ++closed; });
    EXPECT_EQ(closed, 1);
}

}  // namespace
