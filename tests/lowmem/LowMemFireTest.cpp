// The low-memory house's kitchen fire, put into the cycle of the shipped house: each fire
// crackles until it is out; taking the extinguisher moves the instruction on; the bot takes the
// extinguisher from the wall, follows the marker from fire to fire and sprays each out.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Autoplayer.h"
#include "chapters/house/FireExtinguisherPickup.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "lowmem/ReferenceManagerLED.h"
#include "support/PrefsFixture.h"
#include "LiteHouse.h"

namespace {

using led::ReferenceManagerLED;
using VC = VariableConstants;

using LowMemFire = wm::test::PrefsFixture;

bool Crackles(const wm::Ref<wm::GameObject>& fire) {
    auto* source = fire->GetComponent<wm::AudioSource>();
    return source && source->isPlaying();
}

// The house's fire level, set up a moment after the house starts.
ReferenceManagerLED* StartFireLevel(const std::string& dir, const std::function<void(int)>& frames) {
    wm::test::LoadLiteHouse(dir);
    wm::PlayerPrefs::SetInt("control_t", 1);  // the control tutorial already followed
    auto* house = wm::World::FindObjectOfType<ReferenceManagerLED>();
    if (!house) return nullptr;
    house->levelids = {17};
    frames(60);
    return house;
}

// Each fire crackles where it burns from the level's start; the one put out falls silent while
// the others go on, and the level's reset silences them all.
TEST_F(LowMemFire, EachFireCracklesWhereItBurnsUntilItIsOut) {
    auto* house = StartFireLevel(dir, [this](int n) { Frames(n); });
    ASSERT_TRUE(house);
    ASSERT_EQ(house->currentLevel, VC::LEVEL_EXTINGUISH_FIRE);
    ASSERT_EQ(house->fireObjects.size(), 3u);
    for (const auto& fire : house->fireObjects) {
        EXPECT_TRUE(Crackles(fire)) << fire->name();
        EXPECT_EQ(fire->GetComponent<wm::AudioSource>()->spatialBlend, 1) << fire->name() << " is heard where it is";
    }
    house->current_plate_id = 1;
    house->PlayFireExtinguisher();
    Frames(60 * 3);  // a fire fades in 2.5 s
    EXPECT_FALSE(house->fireObjects[1]->activeSelf());
    EXPECT_FALSE(Crackles(house->fireObjects[1]));
    EXPECT_TRUE(Crackles(house->fireObjects[0]));
    EXPECT_TRUE(Crackles(house->fireObjects[2]));

    house->ResetAllObjects();
    for (const auto& fire : house->fireObjects) EXPECT_FALSE(Crackles(fire)) << fire->name();
}

// Taking the extinguisher from the wall moves the instruction on to the fires, whether the fire
// level came through the cycle or was started by name over another level.
TEST_F(LowMemFire, TakingTheExtinguisherTellsThePlayerToPutTheFiresOut) {
    for (const bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "started by name over the pacifier" : "through the cycle");
        wm::test::LoadLiteHouse(dir);
        wm::PlayerPrefs::SetInt("control_t", 1);
        auto* house = wm::World::FindObjectOfType<ReferenceManagerLED>();
        ASSERT_TRUE(house && house->currentTaskMsg);
        if (!byName) house->levelids = {17};
        Frames(60);
        if (byName) house->InitLevel(VC::LEVEL_EXTINGUISH_FIRE, false);
        EXPECT_EQ(house->currentLevel, VC::LEVEL_EXTINGUISH_FIRE);
        EXPECT_EQ(house->currentTaskMsg->text,
                  "Your kitchen is on fire. Pick up the fire extinguisher, hanged on the wall");
        auto* extinguisher = wm::World::FindByPath("Pickups/FireExtinguisher")->GetComponent<FireExtinguisherPickup>();
        ASSERT_TRUE(extinguisher);
        extinguisher->PickUpItem();
        EXPECT_TRUE(house->fire_extinguisher_hand->activeSelf());
        EXPECT_EQ(house->currentTaskMsg->text, "Extinguish fire from stove and chair in the kitchen");
    }
}

TEST_F(LowMemFire, TheBotPutsOutEveryKitchenFireWithTheExtinguisher) {
    wm::test::LoadLiteHouse(dir);
    wm::PlayerPrefs::SetInt("control_t", 1);  // the control tutorial already followed
    auto* house = wm::World::FindObjectOfType<ReferenceManagerLED>();
    ASSERT_TRUE(house);
    ASSERT_EQ(house->fireObjects.size(), 3u);
    house->levelids = {17};
    Frames(60);  // the level is set up a moment after the house starts
    ASSERT_EQ(house->currentLevel, VC::LEVEL_EXTINGUISH_FIRE);
    for (const auto& fire : house->fireObjects) EXPECT_TRUE(fire->activeSelf()) << fire->name();

    wm::Autoplayer bot(1, 150);
    auto state = bot.Step();
    for (int i = 0; i < 60 * 150 && state == wm::Autoplayer::State::Playing; ++i) {
        Frames(1);
        state = bot.Step();
    }
    ASSERT_EQ(state, wm::Autoplayer::State::Completed) << bot.error();
    for (const auto& fire : house->fireObjects) {
        EXPECT_FALSE(fire->activeSelf()) << fire->name();
        EXPECT_FALSE(Crackles(fire)) << fire->name();
    }
    EXPECT_TRUE(house->fire_extinguisher_hand->activeSelf()) << "the extinguisher stays in hand";
    EXPECT_EQ(bot.Summary()["coins"], 0);
}

}  // namespace
