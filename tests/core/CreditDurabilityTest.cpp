/*
 * Checks that coins and purchases survive the game being killed while coin icons are still flying.
 * Each test writes a starting balance, hands KillMidFlight a callback that builds the scene,
 * starts the transaction and returns the wallet's icon flight, and then reads the preferences
 * back. The values must already be stored when the flight is cut short, not when the last icon
 * lands.
 */
#include <gtest/gtest.h>

#include "core/CoinsManagerCV.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/HomePanel.h"
#include "support/KillMidFlight.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using CreditDurability = wm::test::PrefsFixture;
using wm::test::KillMidFlight;

// A game manager and the menu's coin wallet with four collect positions.
CoinsManagerCV* MakeWallet() {
    auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    manager->btn_get_200_coins = wm::GameObject::Create("btn")->transform();
    auto* wallet = wm::GameObject::Create("wallet")->AddComponent<CoinsManagerCV>();
    wallet->animatedCoinPrefab = wm::GameObject::Create("icon");
    wallet->maxCoins = 20;
    for (int i = 0; i < 4; ++i)
        wallet->coin_collect_positions.emplace_back(wm::GameObject::Create("p")->transform());
    return wallet;
}

TEST_F(CreditDurability, KillingTheGameDuringACreditFlightKeepsTheCredit) {
    wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, 25);
    KillMidFlight(dir, []() -> IconFlight& {
        CoinsManagerCV* wallet = MakeWallet();
        wm::Runtime::Frame(1.0f / 60);
        StoreManager::Instance()->StartCoinsGetAnim(-1);
        return wallet->pool;
    });
    // 25 plus a credit of 300. The default of -1 differs from the expected value, so a lost key
    // can't pass for a balance.
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, -1), 325);
}

// The chapter bought for 300 coins: killed between the payment and the last of its 20 icons,
// the next start finds both the coins taken and the chapter open.
TEST_F(CreditDurability, KillingTheGameDuringAChapterUnlockKeepsThePaymentAndTheUnlockTogether) {
    wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, 450);
    KillMidFlight(dir, []() -> IconFlight& {
        CoinsManagerCV* wallet = MakeWallet();
        auto* home = wm::GameObject::Create("MainMenu")->AddComponent<HomePanel>();
        wm::Transform* tile = wm::GameObject::Create("Shopping")->transform();
        // One object serves as all four targets, as the test looks at stored values and not at
        // where icons fly.
        home->targets = {tile, tile, tile, tile};
        wm::Runtime::Frame(1.0f / 60);
        home->OnUnlockChapter_Coins();
        return wallet->pool;
    });
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, -1), 150);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::CHAPTERS[1], -1), 1);
}

}  // namespace
