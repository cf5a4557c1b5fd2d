/*
 * Buys an item and a box inside KillMidFlight, whose callback returns the icon pool in flight,
 * then reads the stored balance and purchase back to check that they agree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/SavePackage.h"
#include "frontend/StoreFixture.h"
#include "support/KillMidFlight.h"

namespace {

using VC = VariableConstants;
using StoreDurability = wm::test::StoreFixture;
using wm::test::KillMidFlight;

TEST_F(StoreDurability, AKillDuringTheCoinFlightKeepsBothThePaymentAndTheItem) {
    KillMidFlight(dir, [this]() -> IconFlight& {
        OpenStore(450, 0);
        Cell(2, 0, 1)->OnToggleClicked();
        return coins->pool;
    });
    // 450 coins less the price of 300. The default of -1 tells a missing record from a real
    // balance.
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, -1), 150);
    std::vector<StoreData> saved;
    ASSERT_TRUE(wm::SavePackage::Load(VC::STORE_LIST, saved));
    EXPECT_TRUE(saved[2].categories[0].store_cat_items[1].is_open);
}

TEST_F(StoreDurability, AKillDuringTheKeyFlightKeepsBothThePaymentAndTheReward) {
    KillMidFlight(dir, [this]() -> IconFlight& {
        OpenStore(0, 9);
        RewardCell(1, 31)->OnToggleClicked();
        return keys->pool;
    });
    // 9 keys less the price of 5; the box is stored as pending, not as unlocked.
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS, -1), 4);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(StorePanel::PENDING_BOX, -1), 31);
}

}  // namespace
