/*
 * Checks the coin and key wallets by comparing two numbers: the saved balance, which must change
 * as soon as a run starts, and the displayed balance, which catches up while icons fly. Each test
 * calls Build to store the opening balances and create a manager with both wallets, then pays or
 * spends through the manager or through a wallet directly. The saved balance is read before frames
 * run, and FlyAll then lets the flight end before the display is compared. Tests that loop over
 * fresh balances tear the fixture down and set it up again for each row.
 */
#include <gtest/gtest.h>

#include "core/CoinsManagerCV.h"
#include "core/KeysManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/PrefsFixture.h"

namespace {

// A game manager with both wallets, each with a pool of `pool` icons.
class Wallets : public wm::test::PrefsFixture {
protected:
    // The balances go into the prefs before the manager and the wallets exist, so anything read at
    // start-up already finds them. The closing frame comes last, once all the wallet fields are
    // filled.
    void Build(int pool, int coinBalance, int keyBalance) {
        wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, coinBalance);
        wm::PlayerPrefs::SetInt(VariableConstants::BONUS_KEYS_PREFS, keyBalance);
        manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
        manager->btn_get_200_coins = wm::GameObject::Create("btn200")->transform();
        // One inactive object serves as the icon prefab of both wallets.
        auto* icon = wm::GameObject::Create("icon");
        icon->SetActive(false);
        // Makes four new points at x = 0, 100, 200 and 300. It is called once per list, so no two
        // lists share a transform.
        auto points = [] {
            std::vector<wm::Ref<wm::Transform>> list;
            for (int i = 0; i < 4; ++i) {
                auto* t = wm::GameObject::Create("point")->transform();
                t->SetPosition({100.0f * i, 50, 0});
                list.emplace_back(t);
            }
            return list;
        };
        coins = wm::GameObject::Create("CoinWallet")->AddComponent<CoinsManagerCV>();
        coins->animatedCoinPrefab = icon;
        coins->maxCoins = pool;
        coins->coin_collect_positions = points();
        coins->targets = points();
        keys = wm::GameObject::Create("KeyWallet")->AddComponent<KeysManager>();
        keys->animatedCoinPrefab = icon;
        keys->maxCoins = pool;
        keys->coin_collect_positions = points();
        keys->targets = points();
        item = wm::GameObject::Create("item")->transform();
        Frames(1);
    }
    // The default of -1 tells a balance that was never saved from a saved 0, which some spends
    // below expect.
    static int SavedCoins() { return wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, -1); }
    static int SavedKeys() { return wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS, -1); }
    // 720 frames, or 12 seconds at 60 frames a second, meant to outlast a whole flight.
    void FlyAll() { Frames(60 * 12); }

    // These four stay null until Build runs, and each further Build replaces them.
    StoreManager* manager = nullptr;
    CoinsManagerCV* coins = nullptr;
    KeysManager* keys = nullptr;
    wm::Transform* item = nullptr;
};

// Saved balance, running total and grant are all checked before a frame passes, so a spend that
// waited for its icons would fail here.
TEST_F(Wallets, ASpendTakesExactlyThePriceAndGrantsInTheSameStep) {
    struct Case {
        int type, balance, price, expected;
    };
    // Type 0 spends coins and type 1 keys. Uneven prices must come off exactly, as in 500 - 19 =
    // 481. A price above the balance stops at 0, as in 100 - 300, and still grants; a price of 0
    // leaves 12 keys at 12 and grants too.
    const Case cases[] = {
        {0, 500, 300, 200}, {0, 500, 290, 210}, {0, 500, 10, 490}, {0, 500, 19, 481}, {0, 100, 300, 0},
        {1, 12, 7, 5},      {1, 30, 25, 5},     {1, 12, 0, 12},    {1, 15, 20, 0},
    };
    for (const auto& c : cases) {
        // The test framework has already run SetUp once before the body, so each row first closes
        // that round and opens a new one. The framework's own TearDown closes the last.
        TearDown();
        SetUp();
        Build(5, c.type == 0 ? c.balance : 0, c.type == 1 ? c.balance : 0);
        bool granted = false;
        manager->SubtractMoney(c.type, c.price, item, 0.05f, 1, [&] { granted = true; });
        const int saved = c.type == 0 ? SavedCoins() : SavedKeys();
        const int total = c.type == 0 ? VariableConstants::total_user_coins : VariableConstants::TOTAL_KEYS;
        EXPECT_TRUE(granted) << c.type << " " << c.price;
        EXPECT_EQ(saved, c.expected) << c.type << " " << c.price;  // before any icon has flown
        EXPECT_EQ(total, c.expected);
        FlyAll();
        EXPECT_EQ(c.type == 0 ? coins->Coins() : keys->Keys(), c.expected) << c.type << " " << c.price;
        EXPECT_EQ(c.type == 0 ? SavedCoins() : SavedKeys(), c.expected);
    }
}

TEST_F(Wallets, ACreditIsPaidInFullWhateverTheIconsDo) {
    Build(3, 50, 0);  // far fewer icons than the 20 of a flight
    // An amount of -1 asks for the default credit, which is 300 here: 50 + 300 = 350.
    manager->StartCoinsGetAnim(-1);
    EXPECT_EQ(SavedCoins(), 350);
    Frames(10);
    // A second run over the first, and the settings changed while icons fly.
    manager->StartCoinsGetAnim(100);
    // A new icon value of 99 must not touch runs already under way: the balance stays at 350 + 100
    // = 450, both now and after the flight.
    coins->SetupManagerSettings(99, false, true, true);
    EXPECT_EQ(SavedCoins(), 450);
    FlyAll();
    EXPECT_EQ(SavedCoins(), 450);
    EXPECT_EQ(VariableConstants::total_user_coins, 450);
    EXPECT_EQ(coins->Coins(), 450);
}

// Guards the split between balance and display: the credit is announced once, while the shown
// number climbs from 0 and never steps back.
TEST_F(Wallets, TheDisplayCountsUpWithTheIconsToTheSettledBalance) {
    Build(20, 0, 0);
    int changes = 0;
    // Counts only the changes reported for currency 0, the coins.
    VariableConstants::onCurrencyChanged.Subscribe([&](int which) { changes += which == 0; });
    manager->StartCoinsGetAnim(200);  // 20 icons of 10
    EXPECT_EQ(coins->Coins(), 0);
    int previous = 0;
    bool rose = false;
    // Steps one frame at a time to catch the values in between. A display that jumped straight
    // from 0 to 200 would leave rose false.
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        EXPECT_GE(coins->Coins(), previous);
        rose = rose || (coins->Coins() > 0 && coins->Coins() < 200);
        previous = coins->Coins();
    }
    EXPECT_TRUE(rose);
    EXPECT_EQ(coins->Coins(), 200);
    EXPECT_EQ(changes, 1);
}

TEST_F(Wallets, KeyGainsFollowTheirIconAndMultiplierRule) {
    struct Case {
        int amount, gained;
    };
    // 13 is the odd one: its multiplier is 5, and it pays two whole fives, 10, dropping the last
    // 3. The amounts 3 and 9 are not cut down that way and pay in full.
    const Case cases[] = {{3, 3}, {9, 9}, {15, 15}, {20, 20}, {13, 10}, {30, 30}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Build(4, 0, 2);
        manager->StartKeysGetAnim(c.amount);
        EXPECT_EQ(SavedKeys(), 2 + c.gained) << c.amount;
        FlyAll();
        EXPECT_EQ(keys->Keys(), 2 + c.gained) << c.amount;
        // 20 and 30 divide by ten and leave a multiplier of 10; 3, 9, 15 and 13 leave 5.
        EXPECT_EQ(keys->modMultiplier, c.amount % 10 == 0 ? 10 : 5);
    }
}

TEST_F(Wallets, AGeneralSpendTakesItsCoinsAsTheRunStarts) {
    Build(20, 350, 0);
    coins->SetupManagerSettings(15, false, true, true);
    bool done = false;
    // 20 icons of 15 make 300, so 350 falls to 50 before any frame runs. The callback is checked
    // only after the flight.
    coins->AddCoins(coins->coin_collect_positions[0].get(), 20, {}, item, true, true, nullptr, [&] { done = true; });
    EXPECT_EQ(SavedCoins(), 50);
    FlyAll();
    EXPECT_TRUE(done);
    EXPECT_EQ(coins->Coins(), 50);
}

TEST_F(Wallets, ASpendToTheScreenPointClearsTheFlagForTheNext) {
    Build(10, 0, 20);
    keys->screenCameratoScreenSpace = wm::GameObject::Create("screenPoint")->transform();
    // The flag is a static shared by all spends. SubtractMoney has to clear it before returning,
    // or the next spend would take the screen point as well.
    VariableConstants::IS_SCREEN_CAMERA_TO_SCREEN_SPACE = true;
    manager->SubtractMoney(1, 3, item, 0.05f, 1, nullptr);
    EXPECT_FALSE(VariableConstants::IS_SCREEN_CAMERA_TO_SCREEN_SPACE);
    EXPECT_EQ(SavedKeys(), 17);
}

// No ad object is created, so neither reward may pay. The long wait is there to catch a payment
// that comes late.
TEST_F(Wallets, AdRewardsPayNothingWhenNoAdIsShown) {
    Build(5, 10, 1);
    manager->PlayCoinsGetAnim();
    manager->PlayKeysGetAnimAd();
    FlyAll();
    EXPECT_EQ(SavedCoins(), 10);
    EXPECT_EQ(SavedKeys(), 1);
}

TEST_F(Wallets, RunsByIndexPayTheirIconsAndFoldTheirLayout) {
    Build(50, 7, 4);
    coins->coin_layouts = {wm::GameObject::Create("layout0")};
    coins->SetupManagerSettings(2, true, true, true);
    // 30 icons of 2 add 60 to the opening 7, which gives 67.
    coins->OnCoinsCollected(0);  // (2 + 1) x 10 icons of 2
    EXPECT_EQ(SavedCoins(), 67);
    keys->coin_layouts = {wm::GameObject::Create("keyLayout0")};
    keys->modMultiplier = 10;
    keys->SetupManagerSettings(3, true, true, true);
    // 40 icons of 3 add 120 to the opening 4, which gives 124. The coins are read again afterwards
    // to show that a key run leaves them alone.
    keys->OnCoinsCollected(0);  // (3 + 1) x 10 icons of 3
    EXPECT_EQ(SavedKeys(), 124);
    EXPECT_EQ(SavedCoins(), 67);
    FlyAll();
    EXPECT_EQ(coins->Coins(), 67);
    EXPECT_EQ(keys->Keys(), 124);
    EXPECT_FALSE(coins->coin_layouts[0]->activeSelf());
    EXPECT_FALSE(keys->coin_layouts[0]->activeSelf());
}

TEST_F(Wallets, ABadgeClaimPaysEveryRequestedIconEvenFromASmallPool) {
    Build(15, 40, 0);
    coins->SetupManagerSettings(5, true, true, true);
    bool done = false;
    // 20 icons of 5 are worth 100, so 40 becomes 140 although the pool holds only 15. The pool
    // limits what can fly, not what is paid.
    coins->AddCoinsNew(coins->coin_collect_positions[0].get(), 20, {}, item, nullptr, [&] { done = true; });
    EXPECT_EQ(SavedCoins(), 140);
    FlyAll();
    EXPECT_TRUE(done);
    EXPECT_EQ(coins->Coins(), 140);
}

}  // namespace
