// One answer per request: an answered rewarded request is forgotten, so a later
// interstitial shown as a reward cannot pay its close callback again.

#include <gtest/gtest.h>

#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AdMediationSdk.h"
#include "services/AdManager_Intersititial.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;

class AdRequestDelivery : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        ads = wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
        Frames(12 * 60);  // the SDK started, both formats loaded
    }
    AdManager_Intersititial* ads = nullptr;
};

TEST_F(AdRequestDelivery, AnAnsweredRewardedRequestIsNotPaidAgainByAnInterstitialReward) {
    ASSERT_TRUE(wm::AdMediationSdk::IsRewardedAdReady(ads->RewardedAdUnitId));
    ASSERT_TRUE(wm::AdMediationSdk::IsInterstitialReady(ads->InterstitialAdUnitId));
    int starts = 0, closes = 0, failures = 0;
    ads->ShowRewardedAd([&] { ++starts; }, [&](bool rewarded) { closes += rewarded ? 1 : 100; },
                        [&](AdFailedType) { ++failures; });
    EXPECT_EQ(starts, 1);
    Frames(4 * 60);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ads->isShowRVwithStatus);

    // A wallet's 2x flag left over, and an interstitial shown in place of a reward.
    VC::is_rewarding_2x_coins = true;
    VC::isGivingRewardfromInterstitialAd = true;
    ads->canShowAd = true;
    int interstitialCallbacks = 0;
    ads->ShowInterAd([&] { ++interstitialCallbacks; });
    EXPECT_TRUE(ads->isAdShowingUp);
    Frames(4 * 60);
    EXPECT_FALSE(ads->isAdShowingUp);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(interstitialCallbacks, 0);
    EXPECT_FALSE(VC::is_rewarding_2x_coins);
    EXPECT_TRUE(VC::hasRewarded);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(failures, 0);

    // A plain interstitial's callback runs once, and an ad break afterwards runs nothing stale.
    VC::isGivingRewardfromInterstitialAd = false;
    ads->canShowAd = true;
    Frames(2 * 60);
    ads->ShowInterAd([&] { ++interstitialCallbacks; });
    Frames(4 * 60);
    EXPECT_EQ(interstitialCallbacks, 1);
    ads->canShowAd = true;
    ads->ShowMediationInterstitial();
    Frames(4 * 60);
    EXPECT_EQ(interstitialCallbacks, 1);
}

}  // namespace
