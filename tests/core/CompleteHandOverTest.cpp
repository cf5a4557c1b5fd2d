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

// The screen counts the story's levels across plans, whatever ids the plans give them: the
// house's second plan goes on from its first, a plan that replays earlier house levels counts on.
TEST_F(CompleteHandOver, TheScreenGetsTheStoryLevelJustPlayedAcrossThePlans) {
    auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    manager->level_plans = {{1, {0, 1, 2, 3, 4}}, {1, {5, 6, 7, 8, 9, 10}}, {2, {0, 1, 2}}, {1, {7, 13, 14}}};
    auto* screen = wm::GameObject::Create("screen")->AddComponent<LevelCompleteManager>();
    struct Case {
        int plan, position, levelId, shown;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {0, 4, 4, 4},    // the first plan: ids and places agree
        {1, 0, 5, 5}, {1, 5, 10, 10},  // the next plan goes on from the first's five
        {2, 1, 1, 12},                 // another chapter's ids start again from 0
        {3, 0, 7, 14}, {3, 2, 14, 16}, // replayed house levels count as new story levels
        {-1, 0, 3, 3},                 // outside the story: the caller's id as it stands
    };
    for (const Case& c : cases) {
        VariableConstants::CURRENT_STORY_LEVEL = c.plan;
        VariableConstants::CURRENT_LEVEL_ID_OF_LP = c.position;
        manager->ShowCompleteDialog(c.levelId, 150, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(screen->c_level_id, c.shown) << "plan " << c.plan << " place " << c.position;
    }
}

TEST_F(CompleteHandOver, TheDeclineButtonsAdRouteCallsBackAtOnceOnlineOrNot) {
    auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    int closed = 0;
    manager->ShowNoThanksAd([&] { ++closed; });
    EXPECT_EQ(closed, 1);
}

}  // namespace
