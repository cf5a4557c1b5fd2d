// The house controller's timed chores and its object reset, on a bare controller.

#include <gtest/gtest.h>

#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;

// These tests run a controller that has no level loaded: each sets the fields a chore reads, lets
// some frames pass and looks at the flags the controller left. The cover is created switched off,
// so finding it on means the controller put it there.
class HouseChores : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        house = wm::GameObject::Create("ReferenceManager")->AddComponent<ReferenceManager>();
        house->CFCanvas = wm::GameObject::Create("Cover");
        house->CFCanvas->SetActive(false);
        Frames(1);
    }
    ReferenceManager* house = nullptr;
};

TEST(HousePercent, HalvesGoToTheEvenNeighbourAndTheLabelStopsAtAHundred) {
    struct Case {
        float fill;
        const char* text;
    };
    // 0.125 is 12.5 per cent and goes down to the even 12, while 0.135 goes up to 14. A fill of
    // 1.004 would round to 100 anyway; only 1.5 shows that the label is capped.
    const Case cases[] = {{0, "0%"}, {0.125f, "12%"}, {0.135f, "14%"}, {0.5f, "50%"}, {1.004f, "100%"}, {1.5f, "100%"}};
    for (const auto& c : cases) EXPECT_EQ(ReferenceManager::PercentText(c.fill), c.text) << c.fill;
}

TEST_F(HouseChores, ABarFillsAtItsRateAndOnlyTheRoastAndTheTubGoOnWhilePaused) {
    struct Case {
        const char* chore;
        int levelType;
        bool ReferenceManager::*running;
        bool ReferenceManager::*done;
        float rate;
        bool pauses;
    };
    const Case cases[] = {
        {"coffee making", VC::LEVEL_MAKE_COFEE_SIMPLE, &ReferenceManager::isMakingCoffee, &ReferenceManager::isCofeeReady,
         0.2f, true},
        {"cerelac mixing", VC::LEVEL_MAKE_CERILAC_SIMPLE, &ReferenceManager::isShaking, &ReferenceManager::hasShaken,
         0.2f, true},
        {"toasting", VC::LEVEL_MAKE_BREAKFAST_FOR_KID, &ReferenceManager::isToasting_bread,
         &ReferenceManager::hasToasted, 0.6f, true},
        {"chicken roasting", VC::LEVEL_CHICKEN_OVEN, &ReferenceManager::isChickenRoasting,
         &ReferenceManager::isChickenRoasted, 0.3f, false},
    };
    for (const auto& c : cases) {
        house->currentLevel = c.levelType;
        house->ShowProgressBar(c.rate);
        // Despite its name this switches CFCanvas on, which gives the last check of the loop
        // something to see removed.
        house->HideCFCanvas();
        house->*c.running = true;
        house->*c.done = false;
        house->isPaused = true;
        // Half a second of pause: the roast gains about 0.3 * 0.5 = 0.15, while the others must
        // stay at zero.
        Frames(30);
        EXPECT_EQ(house->progress > 0, !c.pauses) << c.chore << " while paused";
        house->isPaused = false;
        house->progress = 0;  // the time from here on is the chore's whole fill
        const float seconds = 1 / c.rate;
        // At 0.2 a second the fill takes 5 s, or 300 frames: about 270 frames must not finish it,
        // and the 62 that follow must. The two extra frames make up for what the casts to int cut
        // off.
        Frames(static_cast<int>(seconds * 60 * 0.9f));
        EXPECT_FALSE(house->*c.done) << c.chore << " before its time";
        Frames(static_cast<int>(seconds * 60 * 0.2f) + 2);
        EXPECT_TRUE(house->*c.done) << c.chore;
        EXPECT_FALSE(house->*c.running) << c.chore;
        // The longest chore ends about 6 s after the cover came on, so the ten-second removal
        // cannot be what uncovered the controls.
        EXPECT_FALSE(house->CFCanvas->activeSelf()) << c.chore << " uncovers the controls";
    }
}

TEST_F(HouseChores, TheCoverComesOffTenSecondsAfterTheLastCoverOrTheFirstInTheMusicLevel) {
    struct Case {
        int levelType;
        bool coveredAt15s;
    };
    const Case cases[] = {{VC::LEVEL_CHOOSNI_SIMPLE, true}, {VC::LEVEL_PLAY_MUSIC_DEVICE, false}};
    for (const auto& c : cases) {
        house->currentLevel = c.levelType;
        house->HideCFCanvas();
        Frames(6 * 60);
        house->HideCFCanvas();
        // The look is at 15 s, 9 s after the second cover. A restarted wait ends at 16 s, so the
        // cover is still on; in the music level the wait counts from the first cover and ended at
        // 10 s.
        Frames(9 * 60);
        EXPECT_EQ(house->CFCanvas->activeSelf(), c.coveredAt15s) << c.levelType;
        Frames(3 * 60);
        EXPECT_FALSE(house->CFCanvas->activeSelf()) << c.levelType;
    }
}

TEST_F(HouseChores, TheResetClearsEveryChoreFlagAndLeavesTheBarsIdle) {
    bool ReferenceManager::*cleared[] = {
        &ReferenceManager::isGameOvered,      &ReferenceManager::isAddingMilk,     &ReferenceManager::isToasting_bread,
        &ReferenceManager::isChickenRoasting, &ReferenceManager::isPooping,        &ReferenceManager::startTubFilling,
        &ReferenceManager::HasBabyItem,       &ReferenceManager::isWashed,         &ReferenceManager::hastoWashHands,
        &ReferenceManager::is_starting_progress, &ReferenceManager::wanaPoop,      &ReferenceManager::isMilkAdded,
        &ReferenceManager::is_current_level_completed, &ReferenceManager::hasShaken, &ReferenceManager::isCofeeReady};
    for (auto flag : cleared) house->*flag = true;
    // These two go the other way: the reset has to bring them back to true, so they start as
    // false.
    house->is_progress_completed = house->hasBabyCatle = false;
    house->progress = house->powderLevel = 0.7f;
    house->current_plate_id = 2;
    house->ResetAllObjects();
    for (size_t i = 0; i < std::size(cleared); ++i) EXPECT_FALSE(house->*cleared[i]) << "flag " << i;
    EXPECT_TRUE(house->is_progress_completed);
    EXPECT_TRUE(house->hasBabyCatle);
    EXPECT_FLOAT_EQ(house->progress, 0);
    EXPECT_FLOAT_EQ(house->powderLevel, 0);
    EXPECT_EQ(house->current_plate_id, 0);
}

}  // namespace
