// The low-memory house's kitchen fire, put into the cycle of the shipped house: the bot takes
// the extinguisher from the wall, follows the marker from fire to fire and sprays each out.

#include <gtest/gtest.h>

#include "app/Autoplayer.h"
#include "core/VariableConstants.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lowmem/ReferenceManagerLED.h"
#include "support/PrefsFixture.h"
#include "LiteHouse.h"

namespace {

using led::ReferenceManagerLED;
using VC = VariableConstants;

using LowMemFire = wm::test::PrefsFixture;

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
    for (const auto& fire : house->fireObjects) EXPECT_FALSE(fire->activeSelf()) << fire->name();
    EXPECT_TRUE(house->fire_extinguisher_hand->activeSelf()) << "the extinguisher stays in hand";
    EXPECT_EQ(bot.Summary()["coins"], 0);
}

}  // namespace
