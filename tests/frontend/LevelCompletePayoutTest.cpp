#include <gtest/gtest.h>

#include "core/CoinsManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Application.h"
#include "frontend/LevelCompleteManager.h"
#include "services/AdManager_Intersititial.h"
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
        auto* object = wm::GameObject::Create("screen");
        object->SetActive(false);  // made as the game manager makes it: shown at the hand-over
        screen = object->AddComponent<LevelCompleteManager>();
        screen->coins_manager = payout;
        screen->coin_btns = payout->coin_btns;
        Frames(1);
    }
    // The hand-over of a level of `levelTime` seconds finished with `remaining` left, and
    // the first frame of the screen.
    void Open(float levelTime, float remaining) {
        VariableConstants::REMAINING_TIME = remaining;
        screen->gameObject()->SetActive(true);
        screen->ShowCompleteDialog(4, levelTime, nullptr, nullptr, nullptr, [this] { ++next; }, [this] { ++claimed; });
        Frames(1);
    }
    static int Saved() { return wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, -1); }

    CoinsManager* payout = nullptr;
    LevelCompleteManager* screen = nullptr;
    int next = 0, claimed = 0;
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
        {120, 150, Decline, 40, 60},     // 0.8 in single precision is just above 0.8
        {40, 50, Decline, 40, 60},
        {150, 150, Decline, 40, 60},     // all of the time left
        {10, 150, Decline, 40, 40},
        {0, 150, Decline, 40, 40},       // no time left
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
        next = claimed = 0;
        wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, 1000);
        Build(c.pool);
        VariableConstants::IS_SHOW_BONUS_REWARD = c.choice == Bonus;
        Open(c.levelTime, c.remaining);
        const auto row = "row " + std::to_string(&c - cases);
        EXPECT_EQ(payout->Coins(), 1000) << row;
        if (c.choice == Decline) {
            EXPECT_EQ(screen->rewardCoins, c.paid) << row;
        }
        if (c.choice == Decline) screen->OnNoThanksClick();
        if (c.choice == TwoX) {
            screen->On2xCoins();
            payout->On2xGiven();  // what a rewarded ad's close brings
        }
        if (c.choice == Bonus) screen->OnBtnClaim();
        EXPECT_EQ(Saved(), 1000 + c.paid) << row;  // before any icon has landed
        EXPECT_EQ(VariableConstants::total_user_coins, 1000 + c.paid) << row;
        Frames(60 * 5);
        EXPECT_EQ(payout->Coins(), 1000 + c.paid) << row;
        EXPECT_EQ(Saved(), 1000 + c.paid) << row;
        EXPECT_FALSE(payout->blocker->activeSelf());
        if (c.choice == Bonus) {
            EXPECT_EQ(claimed, 1) << row;
        } else {
            screen->CloseCompleteDialog();
            EXPECT_EQ(next, 1) << row;
        }
    }
}

TEST_F(Payout, TwoXLeavesTheMultiplierTripledAndWithoutAnAdPaysNothing) {
    wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, 0);
    Build(40);
    Open(150, 90);
    screen->On2xCoins();  // no rewarded ad is ready: the offer stays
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
    Open(100, 90);  // 60 coins, 6 per paying icon
    screen->OnNoThanksClick();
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
        Open(100, 90);
        EXPECT_FALSE(payout->level_complete_buttons->activeSelf());
        EXPECT_TRUE(payout->coin_btns->activeSelf());
        screen->OnNoThanksClick();
        Frames(60 * 5);
        EXPECT_EQ(payout->level_complete_buttons->activeSelf(), !skip);
        EXPECT_FALSE(payout->coin_btns->activeSelf());
    }
}

}  // namespace

namespace {

// The rewarded 2x ad: from its start until it has paid, No thanks adds nothing, even in the
// 0.2 s between the ad's close and the 2x payment.
TEST_F(Payout, NoThanksRightAfterARewardedTwoXAdPaysNothingMore) {
    wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, 1000);
    wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
    wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
    Build(40);
    Frames(12 * 60);  // the SDK started and the rewarded ad loaded
    Open(150, 90);
    screen->On2xCoins();
    screen->OnNoThanksClick();  // while the ad shows
    int frames = 0;
    while (!VariableConstants::is_rewarding_2x_coins && frames++ < 600) Frames(1);
    while (VariableConstants::is_rewarding_2x_coins && frames++ < 1200) Frames(1);
    ASSERT_LT(frames, 1200) << "the ad closed rewarded";
    screen->OnNoThanksClick();  // within the 0.2 s before the payment
    Frames(60 * 5);
    EXPECT_EQ(Saved(), 1000 + 300);
}

}  // namespace
