// The puppy levels' ladder on the shipped scene: each row fires on its flags only, shows its
// stage, moves the marker, names the next instruction and completes its level once; a paused
// level waits, and what was set meanwhile counts once play resumes.

#include <gtest/gtest.h>

#include <vector>

#include "PuppySceneFixture.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using Flag = bool DogLevelManager::*;
using VC = VariableConstants;

struct Row {
    const char* name;
    int level;
    int checkpoint;  // where the ladder stands before the frame
    std::vector<Flag> flags;
    int nextCheckpoint;
    const char* shown;       // a stage the row shows, or null
    const char* marker;      // the object the marker moves to, or null
    const char* instruction; // the line the row shows, or null for the set-up's
    int nextLevel;
    bool completed;
};

class DogLadder : public wm::test::PuppySceneFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(DogLadder, ARowFiresOnItsFlagsOnly) {
    const Row& r = GetParam();
    Start(r.level);
    const std::string setUpLine = Instruction();
    dog()->currentCheckPoint = r.checkpoint;
    for (Flag f : r.flags) dog()->*f = true;
    Frames(1);
    EXPECT_EQ(dog()->currentCheckPoint, r.nextCheckpoint);
    EXPECT_EQ(dog()->currentLevel, r.nextLevel);
    EXPECT_EQ(refs()->is_current_level_completed, r.completed);
    if (r.shown) {
        EXPECT_TRUE(Shown(r.shown)) << r.shown;
    }
    if (r.marker) {
        EXPECT_EQ(Marker(), At(r.marker)) << r.marker;
    }
    EXPECT_EQ(Instruction(), r.instruction ? r.instruction : setUpLine);
    Frames(5);  // the values a completing row leaves fire nothing more
    EXPECT_EQ(dog()->currentCheckPoint, r.nextCheckpoint);
    EXPECT_EQ(dog()->currentLevel, r.nextLevel);
}

using D = DogLevelManager;
INSTANTIATE_TEST_SUITE_P(
    Rows, DogLadder,
    ::testing::Values(
        Row{"BowlThenFood", 0, 0, {&D::isPlayerHasDogBowl}, 1, "Levels/Level0/DogFood", "Levels/Level0/DogFood", nullptr, 0, false},
        Row{"FoodBeforeBowlWaits", 0, 0, {&D::isPlayerHasDogFood}, 0, nullptr, "Levels/Level0/DogBowl", nullptr, 0, false},
        Row{"FoodThenBowlOnTable", 0, 1, {&D::isPlayerHasDogFood}, 2, "Levels/Level0/DogHouseMarker",
            "Levels/Level0/BowlOnTable", nullptr, 0, false},
        Row{"EatenCompletes", 0, 2, {&D::isDogCompleteEat}, 2, nullptr, nullptr, nullptr, 1, true},
        Row{"PotPicked", 1, 0, {&D::isPlayerHasDogPot}, 1, nullptr, nullptr, nullptr, 1, false},
        Row{"PotThrown", 1, 1, {&D::isPlayerThrowPot}, 2, "Levels/Level1/PotPutPoint", "Levels/Level1/PotPutPoint",
            "Put the pot back in its place.", 1, false},
        Row{"PotPutBackCompletes", 1, 2, {&D::isPlayerPutPot}, 2, nullptr, nullptr, nullptr, 2, true},
        Row{"PadAloneWaits", 2, 1, {&D::isPlayerHasPati}, 1, nullptr, nullptr, nullptr, 2, false},
        Row{"PadAndCotton", 2, 1, {&D::isPlayerHasPati, &D::isPlayerHasCotton}, 2, "Levels/Level2/InjuredDogMarker",
            nullptr, nullptr, 2, false},
        Row{"BandageCompletes", 2, 2, {&D::isPlayerApplyBandage}, 3, nullptr, nullptr, nullptr, 3, true},
        Row{"BonePicked", 3, 0, {&D::isPlayerHasBone}, 1, nullptr, nullptr, nullptr, 3, false},
        Row{"BoneThrownWaitsASecond", 3, 1, {&D::isPlayerThrowBone}, 2, nullptr, nullptr, nullptr, 4, false},
        Row{"TwoOfThreePlaced", 4, 0, {&D::isPlayerPlaceBag, &D::isPlayerPlaceShirt}, 0, nullptr, nullptr, nullptr, 4,
            false},
        Row{"AllThreePlacedComplete", 4, 0, {&D::isPlayerPlaceBag, &D::isPlayerPlaceShirt, &D::isPlayerPlacePillow}, 1,
            nullptr, nullptr, nullptr, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

class DogLadderTiming : public wm::test::PuppySceneFixture {};

// The set-up already has the player at the injured puppy: the first frame passes checkpoint 0.
TEST_F(DogLadderTiming, LevelTwoPassesItsFirstCheckpointOnItsFirstFrame) {
    dog()->InitLevel(2, true);
    EXPECT_EQ(dog()->currentCheckPoint, 0);
    EXPECT_EQ(Instruction(), "Open the first-aid kit.");
    EXPECT_EQ(Marker(), At("Levels/Level2/Pad"));
    Frames(1);
    EXPECT_EQ(dog()->currentCheckPoint, 1);
    EXPECT_TRUE(Shown("Levels/Level2/FirstAidKit"));
}

TEST_F(DogLadderTiming, TheBoneLevelCompletesOneSecondAfterTheBoneLands) {
    Start(3);
    dog()->currentCheckPoint = 1;
    dog()->isPlayerThrowBone = true;
    Frames(55);  // 0.9 s
    EXPECT_FALSE(refs()->is_current_level_completed);
    Frames(10);
    EXPECT_TRUE(refs()->is_current_level_completed);
}

// Time-up pauses the ladder: a flag set under its dialog, and the bone's delayed completion,
// count once more time is bought, and only then.
TEST_F(DogLadderTiming, WhatIsSetUnderTheTimesUpDialogCountsOnceMoreTimeIsBought) {
    for (const bool delayed : {false, true}) {
        SCOPED_TRACE(delayed ? "the bone's delayed completion" : "a flag set under the dialog");
        SetUp();
        Start(delayed ? 3 : 1);
        dog()->currentCheckPoint = delayed ? 1 : 2;
        if (delayed) {
            dog()->isPlayerThrowBone = true;
            Frames(1);
        }
        dog()->OnGameOver();
        EXPECT_TRUE(Shown("MsgCanvas/TimesUpDialog"));
        if (!delayed) dog()->isPlayerPutPot = true;
        Frames(120);
        EXPECT_FALSE(refs()->is_current_level_completed);
        dog()->GiveMoreTime();
        Frames(1);
        EXPECT_TRUE(refs()->is_current_level_completed);
        TearDown();
    }
}

// However many ways ask for it (the ladder's row, a skip's reward), a level completes once:
// one hand-over, one record.
TEST_F(DogLadderTiming, ALevelCompletesOnceAndHandsOverAfterThreeSecondsOrAFifthAfterASkip) {
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "played");
        SetUp();
        VC::IS_SHOW_SKIP_LEVEL = skipped;
        Start(0);
        dog()->currentCheckPoint = 2;
        dog()->isDogCompleteEat = true;
        Frames(1);
        dog()->CompleteLevel();
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::COMPLETED_LEVEL_PUPPY, 0), 1);
        EXPECT_EQ(refs()->currentTaskMsg->text, "Done!");
        EXPECT_FALSE(Shown("MsgCanvas"));
        Frames(skipped ? 10 : 175);  // 0.17 s, 2.9 s
        EXPECT_FALSE(Shown("MsgCanvas")) << "handed over too soon";
        Frames(skipped ? 3 : 10);
        EXPECT_TRUE(Shown("MsgCanvas")) << "not handed over";
        EXPECT_FALSE(dog()->IsInvoking("OnLevelComplete")) << "handed over twice";
        TearDown();
    }
}

}  // namespace
