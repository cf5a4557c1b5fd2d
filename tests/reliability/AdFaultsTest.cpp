// The ad stand-in misbehaving under the ad layer: a show that fails to display, a network
// that never answers, and answers that come twice. Every request still gets exactly one
// answer, nothing is paid twice, and the game's clock runs again.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/time/Time.h"
#include "reliability/DataFolder.h"
#include "services/AdManager_Intersititial.h"
#include "support/GameProcess.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using wm::AdFormat;
using wm::AdMediationSdk;

// What the caller of a rewarded request hears back.
struct RewardedAnswers {
    int starts = 0, rewarded = 0, unrewarded = 0, failures = 0;
    // A start is left out of the sum, so a request whose ad is still on screen has starts 1 and
    // answers 0.
    int answers() const { return rewarded + unrewarded + failures; }
};

// Every test here begins with one rewarded ad and one interstitial loaded, and brings in its own
// fault only after that.
class AdFaults : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        ads = wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
        Frames(12 * 60);  // the SDK started, both formats loaded
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs its shows
        // against an ad that was not loaded.
        ASSERT_TRUE(AdMediationSdk::IsRewardedAdReady(ads->RewardedAdUnitId));
        ASSERT_TRUE(AdMediationSdk::IsInterstitialReady(ads->InterstitialAdUnitId));
    }
    void TearDown() override {
        // The folder is searched before the base tear-down runs, so the check does not depend on
        // what that leaves of it.
        EXPECT_TRUE(wm::test::DataFolder::Strangers(dir).empty()) << nlohmann::json(wm::test::DataFolder::Strangers(dir));
        PrefsFixture::TearDown();
    }
    // The callbacks hold `a` by reference, so it has to outlive every frame in which the manager
    // may still call them. The second callback adds to exactly one of two counters, chosen by
    // whether the view was paid.
    void AskRewarded(RewardedAnswers& a) {
        ads->ShowRewardedAd([&a] { ++a.starts; }, [&a](bool paid) { ++(paid ? a.rewarded : a.unrewarded); },
                            [&a](AdFailedType) { ++a.failures; });
    }
    // Builds the details that go with a hand-raised event. The ad unit id follows the format, so
    // an event raised with it looks like one for the manager's own ad.
    wm::AdInfo Info(AdFormat format) const {
        wm::AdInfo info;
        info.format = format;
        info.adUnitId = format == AdFormat::Rewarded ? ads->RewardedAdUnitId : ads->InterstitialAdUnitId;
        return info;
    }
    AdManager_Intersititial* ads = nullptr;
};

TEST_F(AdFaults, AShowThatFailsToDisplayAnswersOnceAndTheNextShowWorks) {
    // With a rate of 1 each show below fails, the rewarded one and the interstitial alike, until
    // the rate is put back to 0.
    AdMediationSdk::settings().displayFailureRate = 1;
    RewardedAnswers a;
    AskRewarded(a);
    Frames(4 * 60);
    EXPECT_EQ(a.failures, 1);
    EXPECT_EQ(a.answers(), 1);
    EXPECT_FALSE(ads->isAdShowingUp);
    EXPECT_EQ(wm::Time::timeScale(), 1);

    int closes = 0;
    ads->canShowAd = true;
    ads->ShowInterAd([&] { ++closes; });
    // The interstitial callback carries no result, so a failed display can reach the caller only
    // as a close: closes goes from 0 to 1.
    Frames(4 * 60);
    EXPECT_EQ(closes, 1) << "a failed interstitial is taken as closed";
    EXPECT_FALSE(ads->isAdShowingUp);

    // The fault is lifted before the long wait, so the next show has a freshly loaded ad and no
    // reason to fail. A second counter keeps the first request's failure out of the sums.
    AdMediationSdk::settings().displayFailureRate = 0;
    Frames(12 * 60);  // reloaded after the failures
    RewardedAnswers b;
    AskRewarded(b);
    Frames(4 * 60);
    EXPECT_EQ(b.rewarded, 1);
    EXPECT_EQ(b.answers(), 1);
}

TEST_F(AdFaults, AnAdThatNeverClosesHoldsTheRequestOpenWithoutPayingIt) {
    // The ad's length is so far beyond the 3600 frames run below that its close cannot come within
    // the test.
    AdMediationSdk::settings().adSeconds = 1e9;
    RewardedAnswers a;
    AskRewarded(a);
    Frames(60 * 60);
    EXPECT_EQ(a.starts, 1);
    EXPECT_EQ(a.answers(), 0) << "no close, no failure until the network answers";
    EXPECT_TRUE(ads->isAdShowingUp);
    // The SDK's own view is checked beside the manager's flag: both must still hold the ad as
    // showing.
    EXPECT_TRUE(AdMediationSdk::showing().has_value());
}

// The real home scene, whose ad-loading popup waits for a load that never answers.
TEST(AdFaultsInTheGame, ALoadThatNeverAnswersIsEndedByThePlayerOnce) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = wm::test::RunGame(
        "set-ad fill slow\nset-ad slow-load 100000\nwait 15\n"
        "call AdManager AdManager_Intersititial ShowRewardedAd\nwait 30\n"
        "dump AdManager\n"
        "call AdManager/NoAdPopup NoAdPopup OnCloseClick\ncall AdManager/NoAdPopup NoAdPopup OnCloseClick\n"
        "wait 2\ndump AdManager\nquit\n",
        "--scene 8", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // There is one answer for each script line, counted from 0, so the first dump is answer 5 and
    // the second is answer 9. A line added to the script above them shifts both numbers.
    auto fields = [&](size_t i) {
        for (const auto& c : run.answers.at(i)["components"])
            if (c["type"] == "AdManager_Intersititial") return c["fields"];
        // If the component is not in the dump, the lookups below give null, which equals neither a
        // number nor a bool, so the expectations fail instead of passing by accident.
        return nlohmann::json::object();
    };
    EXPECT_EQ(fields(5)["rvLoadErrors"], 0) << "nothing answered while the popup waits";
    EXPECT_EQ(fields(5)["isShowRVwithStatus"], true);
    // The script presses close twice, so a 2 here would mean that the second press was answered as
    // well.
    EXPECT_EQ(fields(9)["rvLoadErrors"], 1) << "the player's close is the one answer";
    EXPECT_EQ(fields(9)["rvStarts"], 0);
    EXPECT_EQ(fields(9)["isShowRVwithStatus"], false);
    EXPECT_TRUE(wm::test::DataFolder::Strangers(data).empty()) << nlohmann::json(wm::test::DataFolder::Strangers(data));
    std::filesystem::remove_all(data);
}

TEST_F(AdFaults, AnswersThatComeTwiceCountOnce) {
    RewardedAnswers a;
    AskRewarded(a);
    Frames(4 * 60);
    ASSERT_EQ(a.rewarded, 1);
    auto& rewarded = AdMediationSdk::On(AdFormat::Rewarded);
    // The count is taken after the genuine close, so any later rise can come only from the
    // repeated events.
    const int adsSeen = ads->adCounter;
    // The network repeats its last answers, each in a frame of its own and both together.
    rewarded.rewardReceived.Raise(ads->RewardedAdUnitId, wm::AdReward{"coins", 1}, Info(AdFormat::Rewarded));
    rewarded.hidden.Raise(ads->RewardedAdUnitId, Info(AdFormat::Rewarded));
    Frames(2 * 60);
    rewarded.hidden.Raise(ads->RewardedAdUnitId, Info(AdFormat::Rewarded));
    // A failure that follows a finished show would raise failures to 1 and answers() to 2, which
    // is why the sum is checked below and not the rewarded count alone.
    rewarded.displayFailed.Raise(ads->RewardedAdUnitId, wm::AdError{wm::AdError::kDisplayFailed, "again"},
                                 Info(AdFormat::Rewarded));
    Frames(2 * 60);
    EXPECT_EQ(a.rewarded, 1);
    EXPECT_EQ(a.answers(), 1);
    EXPECT_EQ(ads->adCounter, adsSeen) << "a repeated close is not another ad seen";

    int closes = 0;
    ads->canShowAd = true;
    Frames(12 * 60);
    ads->ShowInterAd([&] { ++closes; });
    Frames(4 * 60);
    ASSERT_EQ(closes, 1);
    const int interstitialsSeen = ads->adCounter;
    auto& interstitial = AdMediationSdk::On(AdFormat::Interstitial);
    interstitial.hidden.Raise(ads->InterstitialAdUnitId, Info(AdFormat::Interstitial));
    Frames(2 * 60);
    // Since a failed interstitial counts as closed, this late failure could call the close
    // callback again just as the repeated close could. Either one would take closes to 2.
    interstitial.displayFailed.Raise(ads->InterstitialAdUnitId, wm::AdError{wm::AdError::kDisplayFailed, "late"},
                                     Info(AdFormat::Interstitial));
    Frames(2 * 60);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ads->adCounter, interstitialsSeen) << "a repeated close is not another ad seen";
    EXPECT_FALSE(ads->isAdShowingUp);
    EXPECT_EQ(wm::Time::timeScale(), 1);
}

}  // namespace
