// The night's ad wrapper offline: the network message, the failure at once, no start or close;
// and what the ad layer writes into it when no chapter takes an ad's result.

#include <optional>

#include "chapters/night/Ad_Manager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/net/Reachability.h"
#include "engine/platform/AdMediationSdk.h"
#include "services/AdManager_Intersititial.h"
#include "support/EngineFixture.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

// Adds nothing to the engine fixture, because the one test builds its scene anew inside its loop.
class AdWrapper : public EngineFixture {};

TEST_F(AdWrapper, OfflineARewardedAdFailsAtOnceWithANetworkError) {
    struct Case {
        const char* what;
        bool gameManager;
        bool failureCallback;
    };
    for (const Case c : {Case{"with the game manager", true, true}, Case{"without it", false, true},
                         Case{"without a failure callback", true, false}}) {
        // Each case starts from an empty runtime; otherwise the store made by the first case could
        // still be found in the one that runs without it. The device goes offline after the reset,
        // so that setting holds for the call below.
        Runtime::ResetAll();
        Reachability::SetDeviceOnline(false);
        StoreManager* store = nullptr;
        if (c.gameManager) {
            store = GameObject::Create("store")->AddComponent<StoreManager>();
            store->alert_dialog = GameObject::Create("alert");
            // Hidden beforehand, so an active dialog at the end can only come from the failed
            // request.
            store->alert_dialog->SetActive(false);
            store->alert_title = GameObject::Create("title")->AddComponent<Text>();
        }
        auto* wrapper = GameObject::Create("wrapper")->AddComponent<Ad_Manager>();
        int starts = 0, closes = 0;
        std::optional<AdFailedType> failed;
        // Stays empty in the third case. Calling an empty std::function throws, so that case
        // passes only if the wrapper checks before it calls.
        std::function<void(AdFailedType)> onFailed;
        if (c.failureCallback) onFailed = [&](AdFailedType type) { failed = type; };
        wrapper->ShowRewardedAd([&] { ++starts; }, [&](bool) { ++closes; }, onFailed);
        // No frame runs between the request and these checks, so a failure reported a frame later
        // would not pass.
        EXPECT_EQ(starts, 0) << c.what;
        EXPECT_EQ(closes, 0) << c.what;
        EXPECT_FALSE(wrapper->isInvoked) << c.what;
        if (c.failureCallback) {
            EXPECT_EQ(failed, AdFailedType::NETWORK_ERROR) << c.what;
        }
        if (!store) continue;
        EXPECT_TRUE(store->alert_dialog->activeSelf()) << c.what;
        EXPECT_EQ(store->alert_title->text, "Network Error") << c.what;
    }
}

// Puts the wrapper and the ad layer in one scene, so that the tests can call the layer directly
// and read what it leaves in the wrapper's flags.
class AdLayerIntoWrapper : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wrapper = GameObject::Create("wrapper")->AddComponent<Ad_Manager>();
        ads = GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
        Frames(12 * 60);  // the SDK started, both formats loaded
    }
    Ad_Manager* wrapper = nullptr;
    AdManager_Intersititial* ads = nullptr;
};

TEST_F(AdLayerIntoWrapper, AnInterstitialForARewardNoChapterTakesIsKeptOnlyWhenTheWrapperAsked) {
    for (const bool asked : {true, false}) {
        // The flags are static and the first pass leaves them true, which would fail the second
        // pass if they were not cleared here.
        Ad_Manager::Reset();
        wrapper->isInvoked = asked;
        ads->canShowAd = true;
        std::optional<bool> answer;
        ads->ShowRewardInterstitial([&](bool shown) { answer = shown; });
        Frames(5 * 60);
        // The caller's own callback hears true in both passes; only the wrapper's two flags depend
        // on whether it had asked.
        ASSERT_EQ(answer, true) << asked;
        EXPECT_EQ(Ad_Manager::is_ad_closed, asked);
        EXPECT_EQ(Ad_Manager::has_rewarded, asked);
        Frames(130 * 60);  // past the pacing and the reload
    }
}

TEST_F(AdLayerIntoWrapper, ARewardedAdShownWithoutActionsClearsThenRecordsItsReward) {
    // Set to true first, so that the false read after the call proves a clearing and not just an
    // untouched default.
    Ad_Manager::has_rewarded = true;
    wrapper->isInvoked = true;
    ASSERT_TRUE(ads->IsRewardedAdLoaded());
    ads->ShowRewardedAd();
    EXPECT_FALSE(Ad_Manager::has_rewarded) << "cleared as the ad starts";
    Frames(60 * 60);
    EXPECT_TRUE(VariableConstants::hasRewarded);
    EXPECT_TRUE(Ad_Manager::has_rewarded);
    EXPECT_TRUE(Ad_Manager::is_ad_closed) << "nobody else took the close";
}

}  // namespace
}  // namespace wm::test
