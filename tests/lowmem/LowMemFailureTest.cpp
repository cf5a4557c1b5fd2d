// The low-memory house's time-up, the helps an interstitial pays for and pause, on the shipped
// scene with the ad layer beside it: a declined offer counts twice and every second one is
// followed by an interstitial; an interstitial not shown (pacing, a failed display) pays
// nothing and leaves no request behind; a watched one pays its help once.

#include <gtest/gtest.h>

#include <string>

#include "core/VariableConstants.h"
#include "engine/core/World.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lowmem/CountDownTimerLED.h"
#include "LiteHouse.h"
#include "lowmem/ReferenceManagerLED.h"
#include "services/AdManager_Intersititial.h"
#include "support/PrefsFixture.h"

namespace {

using led::ReferenceManagerLED;
using VC = VariableConstants;

class LowMemFailure : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::PlayerPrefs::SetInt("control_t", 1);
        wm::test::LoadLiteHouse(dir);
        ads = wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
        Frames(12 * 60);  // the SDK started, the level set up, an interstitial loaded
        house = wm::World::FindObjectOfType<ReferenceManagerLED>();
        timer = led::CountDownTimerLED::Instance();
        ASSERT_TRUE(house && timer);
        ASSERT_TRUE(house->timesUpDialog && house->gameOverPanel && house->rewardDialog && house->PauseMenu);
    }
    void TearDown() override {
        wm::AdMediationSdk::settings().displayFailureRate = 0;
        PrefsFixture::TearDown();
    }
    static bool Up(const wm::Ref<wm::GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool AdUp() { return wm::AdMediationSdk::showing().has_value(); }
    // Time-up with the offer on screen.
    void TimeUp() {
        house->OnGameOver();
        ASSERT_TRUE(Up(house->timesUpDialog));
    }

    ReferenceManagerLED* house = nullptr;
    led::CountDownTimerLED* timer = nullptr;
    AdManager_Intersititial* ads = nullptr;
};

TEST_F(LowMemFailure, EverySecondDeclinedOfferIsFollowedByAnInterstitial) {
    TimeUp();
    EXPECT_TRUE(house->isPaused);
    ads->canShowAd = true;
    house->OnMoreTimeClickNo();
    EXPECT_EQ(house->gameOverCounter, 2);
    EXPECT_TRUE(Up(house->gameOverPanel));
    EXPECT_FALSE(AdUp()) << "the first failure shows no ad";

    house->onCompleteRetry();
    EXPECT_FALSE(Up(house->gameOverPanel));
    EXPECT_FALSE(house->isPaused) << "the retry plays";
    TimeUp();
    ads->canShowAd = true;
    house->OnMoreTimeClickNo();
    EXPECT_EQ(house->gameOverCounter, 4);
    EXPECT_TRUE(Up(house->gameOverPanel));
    EXPECT_TRUE(AdUp()) << "the second one does, after the panel";
}

enum class Answer { Watched, PacingRefuses, DisplayFails };

struct MoreTimeCase {
    const char* name;
    Answer answer;
    bool paid;
};

class LowMemMoreTime : public LowMemFailure, public ::testing::WithParamInterface<MoreTimeCase> {};

// More time: a watched interstitial opens the reward dialog, whose OK restarts the clock at
// 60 s; one refused or failing to display leads to the game-over panel alone, and the reward
// dialog never opens on its own.
TEST_P(LowMemMoreTime, OnlyAWatchedInterstitialBuysTheMinute) {
    const MoreTimeCase& c = GetParam();
    timer->StartTimer(7);
    TimeUp();
    ads->canShowAd = c.answer != Answer::PacingRefuses;
    if (c.answer == Answer::DisplayFails) wm::AdMediationSdk::settings().displayFailureRate = 1;
    house->OnMoreTimeClickYes();
    Frames(6 * 60);
    EXPECT_EQ(Up(house->rewardDialog), c.paid);
    EXPECT_EQ(Up(house->gameOverPanel), !c.paid);
    EXPECT_FALSE(VC::isGivingRewardfromInterstitialAd) << "no request is left for the next interstitial";
    EXPECT_FALSE(house->isGettingMoreTime && !c.paid);
    if (!c.paid) return;
    house->OnRewardButtonOK();
    EXPECT_FALSE(house->isPaused);
    EXPECT_FALSE(Up(house->rewardDialog));
    EXPECT_FALSE(house->isGettingMoreTime);
    Frames(2);
    EXPECT_NEAR(timer->counter, 60, 1) << "the minute replaces what was left";
}

INSTANTIATE_TEST_SUITE_P(Answers, LowMemMoreTime,
                         ::testing::Values(MoreTimeCase{"Watched", Answer::Watched, true},
                                           MoreTimeCase{"PacingRefuses", Answer::PacingRefuses, false},
                                           MoreTimeCase{"DisplayFails", Answer::DisplayFails, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused hint gives play back; the completion's interstitial after it is no reward.
TEST_F(LowMemFailure, ARefusedHintResumesPlayAndTheNextInterstitialPaysNothing) {
    house->OnHintClick();
    EXPECT_TRUE(house->isPaused);
    EXPECT_TRUE(Up(house->rateDialog));
    ads->canShowAd = false;
    house->OpenApp();
    EXPECT_FALSE(house->isPaused);
    EXPECT_FALSE(house->is_getting_hint);
    EXPECT_FALSE(Up(house->MsgCanvas));
    EXPECT_FALSE(VC::isGivingRewardfromInterstitialAd);

    ads->canShowAd = true;
    house->ShowCompleteDialog();
    Frames(10 * 60);
    EXPECT_TRUE(Up(house->MsgCompleteDialog)) << "the completion dialog stays";
    EXPECT_FALSE(house->is_ad_giving_reward);
    EXPECT_FALSE(Up(house->rewardDialog));
}

// A watched skip counts the level as completed and the cycle moves on; a watched hint hides
// its button and lets the clock run again.
TEST_F(LowMemFailure, AWatchedSkipMovesTheCycleOnAndAWatchedHintGivesPlayBack) {
    TimeUp();
    house->OnMoreTimeClickNo();
    house->OnButtonGameOverSkip();
    ASSERT_TRUE(Up(house->unlock_level_dialog));
    ads->canShowAd = true;
    house->OnButtonUnlockLevelYes();
    Frames(8 * 60);
    EXPECT_FALSE(Up(house->gameOverPanel));
    EXPECT_EQ(wm::PlayerPrefs::GetInt("completeLevel", 0), 1);
    EXPECT_EQ(wm::PlayerPrefs::GetInt("currentlevelled", 0), 1);
    EXPECT_FALSE(VC::is_unlocking_next_level);
    EXPECT_FALSE(house->isGameOvered) << "the next level plays";

    Frames(60 * 60);  // pacing lets the next interstitial through
    house->OnHintClick();
    ads->canShowAd = true;
    house->OpenApp();
    Frames(8 * 60);
    EXPECT_FALSE(Up(house->hintButton));
    EXPECT_FALSE(house->isPaused);
    EXPECT_FALSE(house->is_getting_hint);
}

TEST_F(LowMemFailure, PauseStopsTheClockAndResumeRequestsAnInterstitial) {
    const float before = timer->counter;
    house->OnButtonPause();
    EXPECT_TRUE(Up(house->PauseMenu));
    Frames(3 * 60);
    EXPECT_NEAR(timer->counter, before, 0.5f) << "the clock stands";
    ads->canShowAd = true;
    house->OnButtonResume();
    EXPECT_FALSE(Up(house->PauseMenu));
    EXPECT_FALSE(house->isPaused);
    EXPECT_TRUE(AdUp());
    house->ShowCompleteDialog();
    house->OnButtonPause();
    EXPECT_FALSE(Up(house->PauseMenu)) << "a completed level takes no pause";
}

}  // namespace
