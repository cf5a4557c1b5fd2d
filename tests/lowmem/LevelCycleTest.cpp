// The low-memory house's level cycle: the saved place read back safely (out of range or of the
// wrong type: the first level, saved), Next wrapping after the last, "completeLevel" as a
// high-water mark, an entry outside the selectable levels named once and replaced by entry 0;
// and the shipped scene's cycle, whose entries all name selectable levels with the house's times.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lowmem/CountDownTimerLED.h"
#include "lowmem/ReferenceManagerLED.h"
#include "support/PrefsFixture.h"
#include "LiteHouse.h"

namespace {

using led::ReferenceManagerLED;
using VC = VariableConstants;

// Checks how the saved position picks a level and how completing and going on change it. A
// position indexes the controller's cycle, a cycle entry indexes the selectable levels, and the id
// found there is the level type that is played and that selects the time. Tests write the
// preferences first, then build the house and run thirty frames, since the level starts shortly
// after the scene. Most use a small house built by hand; the last loads the shipped scene to check
// its data.
class LevelCycle : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // The sink captures this fixture, so TearDown must remove it before the fixture is gone; a
        // later log line would otherwise write into a dead object.
        wm::Log::SetSink([this](wm::Log::Level level, std::string_view line) {
            if (level == wm::Log::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        wm::Log::SetSink(nullptr);
        PrefsFixture::TearDown();
    }
    // A controller over selectable levels 0 to 10 (entry 10 the music, 8), with a clock.
    ReferenceManagerLED* House() {
        // Entry and id are equal except at entry 10, which has id 8, so a mix-up of the two shows.
        // The times are 100 plus the index, which makes each level recognisable by its clock.
        auto* holder = wm::GameObject::Create("LevelManager");
        auto* levels = holder->AddComponent<LevelManager>();
        for (int i = 0; i <= 10; ++i) {
            levels->levelSelectiveIds.emplace_back(i == 10 ? 8 : i, "level");
            levels->levels_data.emplace_back();
            levels->levels_data.back()._level_time = 100.0f + static_cast<float>(i);
        }
        timer = wm::GameObject::Create("clock")->AddComponent<led::CountDownTimerLED>();
        auto* house = wm::GameObject::Create("ReferenceManagerLED")->AddComponent<ReferenceManagerLED>();
        house->levelManager = holder;
        return house;
    }

    led::CountDownTimerLED* timer = nullptr;
    std::vector<std::string> errors;
};

TEST_F(LevelCycle, TheSavedPlaceReadsBackInsideTheCycle) {
    struct Case {
        const char* what;
        std::function<void()> save;
        int position;
        int saved;  // what "currentlevelled" holds afterwards
    };
    // A saved value of -1 means that the stored number is not compared for that row.
    const Case cases[] = {
        {"none saved", [] {}, 0, -1},
        {"the last", [] { wm::PlayerPrefs::SetInt("currentlevelled", 4); }, 4, 4},
        {"past the end", [] { wm::PlayerPrefs::SetInt("currentlevelled", 7); }, 0, 0},
        {"negative", [] { wm::PlayerPrefs::SetInt("currentlevelled", -1); }, 0, 0},
        {"a text", [] { wm::PlayerPrefs::SetString("currentlevelled", "three"); }, 0, -1},
    };
    for (const auto& c : cases) {
        // Without this a row would start from the position the row before it left behind.
        wm::PlayerPrefs::DeleteAll();
        c.save();
        ReferenceManagerLED* house = House();
        Frames(30);  // the level starts 0.3 s after the scene
        EXPECT_EQ(VC::current_level_id, c.position) << c.what;
        if (c.saved >= 0) EXPECT_EQ(wm::PlayerPrefs::GetInt("currentlevelled", -1), c.saved) << c.what;
        // Turns the cycle entry into the expected id, with the one entry whose id differs handled
        // apart.
        EXPECT_EQ(house->currentLevel, house->levelids[c.position] == 10 ? 8 : house->levelids[c.position]);
        // The list reads all three pointers before the first object is destroyed, so the house is
        // not used after it is gone. Removing them at once leaves one controller and one clock for
        // the next row.
        for (wm::GameObject* o : {house->gameObject(), timer->gameObject(), house->levelManager.get()})
            wm::DestroyImmediate(o);
    }
}

TEST_F(LevelCycle, NextWrapsAfterTheLastAndCompletionKeepsTheHighWaterMark) {
    wm::PlayerPrefs::SetInt("currentlevelled", 2);
    ReferenceManagerLED* house = House();
    Frames(30);
    ASSERT_EQ(house->currentLevel, 9);
    EXPECT_EQ(timer->totalTime, 109) << "the level's own time";
    house->ShowCompleteDialog();
    // Position 2 counted from one: completing the third level stores 3.
    EXPECT_EQ(wm::PlayerPrefs::GetInt("completeLevel", 0), 3);
    // Two steps lead from position 2 to 4, the last of five entries; the next one wraps to 0.
    house->onCompleteNext();
    house->onCompleteNext();
    EXPECT_EQ(wm::PlayerPrefs::GetInt("currentlevelled", -1), 4);
    house->onCompleteNext();
    EXPECT_EQ(wm::PlayerPrefs::GetInt("currentlevelled", -1), 0);
    EXPECT_EQ(house->currentLevel, 0);
    // Completing position 0 would store 1, which is below the 3 already there.
    house->ShowCompleteDialog();
    EXPECT_EQ(wm::PlayerPrefs::GetInt("completeLevel", 0), 3) << "never lowered";
}

TEST_F(LevelCycle, AnEntryOutsideTheSelectableLevelsIsNamedAndEntryZeroPlays) {
    ReferenceManagerLED* house = House();
    // Replaced before any frame runs, so the level starts from this list. Entry 42 lies beyond the
    // eleven selectable levels.
    house->levelids = {42, 2};
    Frames(30);
    EXPECT_EQ(house->currentLevel, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cycle entry 42"), std::string::npos) << errors[0];
}

TEST_F(LevelCycle, TheShippedCycleNamesSelectableLevelsWithTheHousesTimes) {
    wm::test::LoadLiteHouse(dir);
    auto* house = wm::World::FindObjectOfType<ReferenceManagerLED>();
    auto* levels = wm::World::FindObjectOfType<LevelManager>();
    // A failed ASSERT inside the loading helper returns from the helper alone, so this check is
    // what stops the test when the scene did not load.
    ASSERT_TRUE(house && levels);
    const int types[] = {0, 2, 9, 8, 1};  // pacifier, toy, toilet, music, diaper
    ASSERT_EQ(house->levelids.size(), std::size(types));
    for (size_t i = 0; i < std::size(types); ++i) {
        const int entry = house->levelids[i];
        ASSERT_TRUE(entry >= 0 && entry < static_cast<int>(levels->levelSelectiveIds.size())) << entry;
        EXPECT_EQ(levels->levelSelectiveIds[entry].id, types[i]) << i;
    }
    // Keyed by level type, not by position in the cycle; at() throws if the table is too short.
    const std::pair<int, float> times[] = {{0, 120}, {1, 150}, {2, 120}, {8, 120}, {9, 150}, {17, 150}};
    for (const auto& [type, seconds] : times) EXPECT_EQ(levels->levels_data.at(type)._level_time, seconds) << type;
    EXPECT_EQ(levels->levelSelectiveIds.at(17).id, 17) << "the fire, outside the cycle";
}

}  // namespace
