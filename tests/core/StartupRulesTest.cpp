/*
 * Pins down four small decision rules by feeding them tables of inputs and comparing the answers.
 * The first three are static lookups that need no engine. The deep link rule keeps state between
 * calls, so it runs on a component inside the engine fixture.
 */
#include <gtest/gtest.h>

#include "core/DeepLinkManager.h"
#include "core/SplashScene.h"
#include "core/StoreManager.h"
#include "support/EngineFixture.h"

namespace {

// The ratio is long side over short side, so 1080x2340 and 2340x1080 both give 2.1667 and class 1.
// Band limits are exclusive, and a ratio in no band falls back to 0.
TEST(ScreenClass, LongToShortRatioPicksTheClassInTestOrder) {
    struct Case {
        float w, h;
        int expected;
    };
    const Case cases[] = {
        {1080, 1920, 0},  // 1.777
        {1080, 2340, 1},  // 2.1667
        {1536, 2048, 2},  // 1.333
        {2340, 1080, 1},  // landscape of the same size
        {1000, 1000, 0},  // square
        {1000, 2500, 0},  // 2.5
        {1000, 1600, 0},  // exactly 1.6
        {1000, 1300, 0},  // exactly 1.3
        {1000, 1550, 0},  // exactly 1.55
        {1000, 1905, 0},  // in the overlap of the first two: the first test wins
        {1000, 1950, 1},
        {1000, 2430, 0},  // exactly 2.43
    };
    for (const auto& c : cases) EXPECT_EQ(SplashScene::ScreenClass(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(RelayGuard, AcceptsOnlyTheScenesItKnows) {
    for (int index = -2; index <= 26; ++index) {
        // The refused indexes inside the range are 7, 9 and 10; the loop also runs past both ends.
        const bool expected = (index >= 0 && index <= 6) || index == 8 || (index >= 11 && index <= 23);
        EXPECT_EQ(StoreManager::RelayAccepts(index), expected) << index;
    }
}

TEST(StoryPlan, LevelIdsOfOtherScenesCarryTheirSceneNumber) {
    // An id of 100 or more names its scene by its hundreds (203 gives 2); a smaller one belongs to
    // the plan's own scene, 3.
    const LevelN plan{3, {7, 203, 100, 99}};
    EXPECT_EQ(StoreManager::SceneOfLevel(plan, 7), 3);
    EXPECT_EQ(StoreManager::SceneOfLevel(plan, 203), 2);
    EXPECT_EQ(StoreManager::SceneOfLevel(plan, 100), 1);
    EXPECT_EQ(StoreManager::SceneOfLevel(plan, 99), 3);
}

using DeepLinks = wm::test::EngineFixture;

TEST_F(DeepLinks, OnlyAListedSceneNameBetweenQuestionMarksIsTaken) {
    auto* links = wm::GameObject::Create("links")->AddComponent<DeepLinkManager>();
    links->deeplinkScenes = {"DiaperThrow", "MotherChildCareScene", "WaterPark", "DiaperCollect"};
    struct Case {
        const char* url;
        int expected;
    };
    // The rows share one component, so their order matters: -1 holds only until the first match.
    const Case cases[] = {
        {"wendmoor://open?Elsewhere", -1},
        {"wendmoor://open", -1},
        {"wendmoor://open?WaterPark", 2},
        {"wendmoor://open?DiaperThrow?utm=x", 0},
        {"wendmoor://open?waterpark", 0},  // names match exactly; the last accepted one stays
    };
    for (const auto& c : cases) {
        links->onDeepLinkActivated(c.url);
        EXPECT_EQ(links->selectedMinigameIndex, c.expected) << c.url;
        EXPECT_EQ(links->deeplinkURL, c.url);
    }
}

}  // namespace
