#include <gtest/gtest.h>

#include "core/CoinsManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/LevelCompleteManager.h"
#include "support/PrefsFixture.h"

namespace {

class Payout : public wm::test::PrefsFixture {
protected:
    void Build(int pool) {
        auto* icon = wm::GameObject::Create("icon");
        icon->SetActive(false);
        auto* holder = wm::GameObject::Create("coins");
        holder->SetActive(false);  // fields first, then the wake that fills the pool
        payout = holder->AddComponent<CoinsManager>();
        payout->animatedCoinPrefab = icon;
        payout->maxCoins = pool;
        payout->coin_collect_positions = {wm::GameObject::Create("start")->transform()};
        auto* target = wm::GameObject::Create("counter")->transform();
        target->SetPosition({200, 300, 0});
        payout->targets = {target};
        payout->coin_btns = wm::GameObject::Create("coin_btns");
        payout->level_complete_buttons = wm::GameObject::Create("level_buttons");
        payout->blocker = wm::GameObject::Create("blocker");
        holder->SetActive(true);
        screen = wm::GameObject::Create("screen")->AddComponent<LevelCompleteManager>();
        screen->coinsManager = payout;
        screen->coin_btns = payout->coin_btns;
        Frames(1);
    }
    static int Saved() { return wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, -1); }

    CoinsManager* payout = nullptr;
    LevelCompleteManager* screen = nullptr;
};

TEST_F(Payout, RewardFollowsTheTimeLeftAndTheChoiceAndIsSavedAtOnce) {
    enum Choice { Decline, TwoX, Bonus };
    struct Case {
        float remaining, levelTime;
        Choice choice;
        int pool, paid;
    };
    const Case cases[] = {
        {127.5f, 150, Decline, 40, 60},  // 85 % left: 40 + 20
        {90, 150, Decline, 40, 50},      // 60 % left: 40 + 10
        {75, 150, Decline, 40, 40},      // exactly half is not above half
        {121, 150, Decline, 40, 60},     // 0.807 is above 0.8
        {120, 150, Decline, 40, 50},     // exactly 0.8 is not above it
        {10, 150, Decline, 40, 40},
        {0, -1, Decline, 40, 100},       // a mini-game without a time
        {90, 150, TwoX, 40, 300},        // six times the 50 of the level
        {127.5f, 150, TwoX, 40, 360},
        {0, 150, Bonus, 40, 600},        // 20 paying icons of 2 x 15
        {127.5f, 150, Decline, 5, 60},   // a pool smaller than the icons still pays in full
        {90, 150, TwoX, 20, 300},
        {0, 150, Bonus, 8, 600},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, 1000);
        Build(c.pool);
        VariableConstants::IS_SHOW_BONUS_REWARD = c.choice == Bonus;
        bool handedBack = false;
        screen->ShowCompleteDialog(4, c.levelTime, nullptr, nullptr, [&] { handedBack = true; },
                                   [&] { handedBack = true; }, [&] { handedBack = true; });
        screen->SetUpCoins(c.remaining);
        EXPECT_EQ(payout->Coins(), 1000);
        if (c.choice == Decline) screen->OnNoThanks();
        if (c.choice == TwoX) {
            payout->OnRewarding2XCoins(payout->coin_btns, [&] { handedBack = true; });
            payout->On2xGiven();  // what a rewarded ad's close brings
        }
        if (c.choice == Bonus) screen->OnBonusClaim();
        const auto row = std::to_string(&c - cases);
        EXPECT_EQ(Saved(), 1000 + c.paid) << "row " << row;  // before any icon has landed
        EXPECT_EQ(VariableConstants::total_user_coins, 1000 + c.paid) << "row " << row;
        Frames(60 * 5);
        EXPECT_EQ(payout->Coins(), 1000 + c.paid) << "row " << row;
        EXPECT_EQ(Saved(), 1000 + c.paid) << "row " << row;
        EXPECT_TRUE(handedBack) << "row " << row;
        EXPECT_FALSE(payout->blocker->activeSelf());
    }
}

TEST_F(Payout, TwoXLeavesTheMultiplierTripledAndWithoutAnAdPaysNothing) {
    wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, 0);
    Build(40);
    screen->levelTime = 150;
    screen->SetUpCoins(90);
    screen->On2x();  // no rewarded ad is ready: the offer stays
    Frames(60);
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(VariableConstants::coinsMultiplyer, 5);
    payout->On2xGiven();
    EXPECT_EQ(VariableConstants::coinsMultiplyer, 15);
    Frames(60 * 5);
    EXPECT_EQ(Saved(), 300);
    EXPECT_EQ(VariableConstants::coinsMultiplyer, 15);
}

TEST_F(Payout, AMultiplierChangedWhileIconsFlyChangesNothingPaid) {
    wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, 0);
    Build(40);
    screen->levelTime = 100;
    screen->SetUpCoins(90);  // 60 coins, 6 per paying icon
    screen->OnNoThanks();
    Frames(30);
    VariableConstants::coinsMultiplyer = 50;
    VariableConstants::IS_SHOW_BONUS_REWARD = true;
    Frames(60 * 5);
    EXPECT_EQ(Saved(), 60);
    EXPECT_EQ(payout->Coins(), 60);
}

TEST_F(Payout, LevelButtonsComeBackUnlessTheScreenSkipsThem) {
    for (bool skip : {false, true}) {
        TearDown();
        SetUp();
        Build(40);
        screen->isSkipNextButton = skip;
        screen->levelTime = 100;
        screen->SetUpCoins(90);
        EXPECT_FALSE(payout->level_complete_buttons->activeSelf());
        EXPECT_TRUE(payout->coin_btns->activeSelf());
        screen->OnNoThanks();
        Frames(60 * 5);
        EXPECT_EQ(payout->level_complete_buttons->activeSelf(), !skip);
        EXPECT_FALSE(payout->coin_btns->activeSelf());
    }
}

}  // namespace
