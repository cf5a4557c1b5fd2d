// The ad layer's loading of the two full-screen formats: readiness tests, loads with their
// retry back-off, load notifications and their analytics, and the revenue event.

#include <algorithm>
#include <cmath>

#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/DesignAnalyticsSdk.h"
#include "services/AdManager_Intersititial.h"
#include "services/AdsAnalytics.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteConfigManager.h"

using wm::AdAction;
using wm::AdEventType;
using wm::AdFormat;
using wm::AdMediationSdk;

namespace {

// Keeps one load at a time per full-screen format and turns the SDK's answers into flags,
// analytics and retries. The Initialize methods attach the handlers once the SDK is ready and then
// start the first load; before that, the load methods return without doing anything. A load raises
// its format's loading flag, and the loaded or failed notification lowers it. A failure also
// schedules the same load method again after the delay computed here: 2 s after the first failure,
// 4 s after the second, up to 64 s from the sixth on, and back to 2 s after a successful load.
float BackOff(int attempts) { return static_cast<float>(std::pow(2.0, std::min(6, attempts))); }

}  // namespace

// More than a question: a false answer also starts a load unless one is running, so asking again
// later can succeed.
bool AdManager_Intersititial::isInterstitialAdLoaded() {
    if (AdMediationSdk::IsInterstitialReady(InterstitialAdUnitId)) return true;
    if (!VariableConstants::isInterstitialLoading) LoadInterstitial();
    return false;
}

bool AdManager_Intersititial::IsRewardedAdLoaded() {
    if (AdMediationSdk::IsRewardedAdReady(RewardedAdUnitId)) return true;
    if (!VariableConstants::isRewardedLoading) LoadRewardedAd();
    return false;
}

// Asks the SDK without starting a load, unlike IsRewardedAdLoaded.
bool AdManager_Intersititial::IsRewardedAdLoadedSimple() { return AdMediationSdk::IsRewardedAdReady(RewardedAdUnitId); }

void AdManager_Intersititial::LoadInterstitial() {
    // A load before the handlers listen would leave the loading flag set for the whole run.
    if (!interstitialHandlers_) return;
    if (VariableConstants::isInterstitialLoading || VariableConstants::isInterstitialLoaded) return;
    // Raised before the SDK call, so an answer arriving during the call itself can still lower it.
    // Set afterwards, it would stay up and block later loads.
    VariableConstants::isInterstitialLoading = true;
    AdMediationSdk::LoadInterstitial(InterstitialAdUnitId);
    AdsAnalytics::AdEvent(AdAction::Request, AdEventType::Interstitial, InterstitialAdUnitId);
    AdsAnalytics::Design(":iAd:", "Request");
}

void AdManager_Intersititial::LoadRewardedAd() {
    // Low-memory devices never load rewarded ads.
    if (VariableConstants::Is_Lower_Device || !VariableConstants::IsNetworkAvailable()) return;
    if (!rewardedHandlers_) return;
    if (VariableConstants::isRewardedLoading || VariableConstants::isRewardedLoaded) return;
    VariableConstants::isRewardedLoading = true;
    AdMediationSdk::LoadRewardedAd(RewardedAdUnitId);
    AdsAnalytics::AdEvent(AdAction::Request, AdEventType::RewardedVideo, RewardedAdUnitId);
    AdsAnalytics::Design(":rAd:", "Request");
}

void AdManager_Intersititial::InitializeInterstitialAds() {
    // Calling too early has no effect and registers nothing, so the call has to be repeated once
    // the SDK is initialized.
    if (!AdMediationSdk::isInitialized()) return;
    if (!interstitialHandlers_) {
        // Once: a second registration would run every handler twice.
        interstitialHandlers_ = true;
        auto& on = AdMediationSdk::On(AdFormat::Interstitial);
        // Other units of the same format raise the same events; without this test their results
        // would change this unit's flags and retry count.
        auto mine = [this](const std::string& unit) { return unit == InterstitialAdUnitId; };
        on.loaded.Subscribe([=, this](const std::string& u, const wm::AdInfo&) { if (mine(u)) OnInterstitialLoaded(); }, this);
        on.loadFailed.Subscribe([=, this](const std::string& u, const wm::AdError& e) { if (mine(u)) OnInterstitialLoadFailed(e); }, this);
        on.hidden.Subscribe([=, this](const std::string& u, const wm::AdInfo&) { if (mine(u)) OnInterstitialHidden(); }, this);
        on.displayFailed.Subscribe(
            [=, this](const std::string& u, const wm::AdError& e, const wm::AdInfo&) { if (mine(u)) OnInterstitialDisplayFailed(e); },
            this);
        on.revenuePaid.Subscribe([=, this](const std::string& u, const wm::AdInfo& i) { if (mine(u)) OnRevenuePaid(i, true); }, this);
    }
    // Comes after the subscriptions, because LoadInterstitial refuses to work until
    // interstitialHandlers_ is set. On a repeated call this is the only step left.
    LoadInterstitial();
}

void AdManager_Intersititial::InitializeRewardedAds() {
    if (!AdMediationSdk::isInitialized()) return;
    // A second call during a load, or with an ad in stock, leaves everything as it is.
    if (VariableConstants::isRewardedLoading || VariableConstants::isRewardedLoaded) return;
    if (!rewardedHandlers_) {
        rewardedHandlers_ = true;
        auto& on = AdMediationSdk::On(AdFormat::Rewarded);
        auto mine = [this](const std::string& unit) { return unit == RewardedAdUnitId; };
        on.loaded.Subscribe([=, this](const std::string& u, const wm::AdInfo&) { if (mine(u)) OnRewardedLoaded(); }, this);
        on.loadFailed.Subscribe([=, this](const std::string& u, const wm::AdError& e) { if (mine(u)) OnRewardedLoadFailed(e); }, this);
        on.displayFailed.Subscribe(
            [=, this](const std::string& u, const wm::AdError& e, const wm::AdInfo&) { if (mine(u)) OnRewardedDisplayFailed(e); },
            this);
        on.displayed.Subscribe([=, this](const std::string& u, const wm::AdInfo&) { if (mine(u)) OnRewardedDisplayed(); }, this);
        on.clicked.Subscribe([=](const std::string& u, const wm::AdInfo&) { if (mine(u)) wm::Log::Info("Rewarded ad clicked"); }, this);
        on.hidden.Subscribe([=, this](const std::string& u, const wm::AdInfo&) { if (mine(u)) OnRewardedHidden(); }, this);
        on.rewardReceived.Subscribe(
            [=, this](const std::string& u, const wm::AdReward&, const wm::AdInfo&) { if (mine(u)) OnRewardedReward(); }, this);
        on.revenuePaid.Subscribe(
            [=, this](const std::string& u, const wm::AdInfo& i) {
                if (!mine(u)) return;
                // Doesn't go through OnRevenuePaid, because a rewarded impression also touches
                // pacing: it restarts the count of the hold-off after a rewarded ad and lets
                // PacingTick count again. With analytics not ready, neither happens.
                if (RemoteConfigManager::Instance() && VariableConstants::Analytics_Ready) {
                    AdsAnalytics::AdImpression(i);
                    timeSinceLastRVAd = 0;
                    isAdShowingUp = false;
                }
            },
            this);
    }
    LoadRewardedAd();
}

void AdManager_Intersititial::OnInterstitialLoaded() {
    AdsAnalytics::AdEvent(AdAction::Loaded, AdEventType::Interstitial, InterstitialAdUnitId);
    AdsAnalytics::Design(":iAd:", "Loaded");
    // Listeners run while isInterstitialLoading is still true, so a LoadInterstitial called from
    // one of them does nothing.
    OnInterstitialAdLoadedCustomEvent.Invoke();
    VariableConstants::isInterstitialLoading = false;
    interstitialRetryAttempt = 0;
}

void AdManager_Intersititial::OnInterstitialLoadFailed(const wm::AdError& error) {
    AdsAnalytics::Design(":iAd:", "FailedToLoad");
    OnInterstitialAdFailedToLoadCustomEvent.Invoke();
    // Raised before the delay is computed, so the first failure waits 2 s and not 1 s.
    ++interstitialRetryAttempt;
    VariableConstants::isInterstitialLoading = false;
    const float delay = BackOff(interstitialRetryAttempt);
    // The retry goes through the usual guards: if another caller has started a load in the
    // meantime, it returns without a second request.
    Invoke("LoadInterstitial", delay);
    wm::Log::Info("Interstitial failed to load with error code " + std::to_string(error.code) + ", retrying in " +
                  std::to_string(static_cast<int>(delay)) + " s");
}

void AdManager_Intersititial::OnRewardedLoaded() {
    AdsAnalytics::AdEvent(AdAction::Loaded, AdEventType::RewardedVideo, RewardedAdUnitId);
    AdsAnalytics::Design(":rAd:", "Loaded");
    VariableConstants::isRewardedLoading = false;
    // Stops further loads while this ad is in stock. Both flags are set before the event, so its
    // listeners already see the ad as loaded.
    VariableConstants::isRewardedLoaded = true;
    rewardedRetryAttempt = 0;
    OnRewardedAdLoadedCustomEvent.Invoke();
}

void AdManager_Intersititial::OnRewardedLoadFailed(const wm::AdError& error) {
    AdsAnalytics::Design(":rAd:", "FailedToLoad");
    ++rewardedRetryAttempt;
    // Lowered before the event, so a listener may ask for a new load right away; the delayed retry
    // then finds the flag up and leaves that load alone.
    VariableConstants::isRewardedLoading = false;
    const float delay = BackOff(rewardedRetryAttempt);
    Invoke("LoadRewardedAd", delay);
    OnRewardedAdFailedToLoadCustomEvent.Invoke();
    wm::Log::Info("Rewarded ad failed to load with error code " + std::to_string(error.code) + ", retrying in " +
                  std::to_string(static_cast<int>(delay)) + " s");
}

void AdManager_Intersititial::OnRevenuePaid(const wm::AdInfo& info, bool needsReadyAnalytics) {
    // Banner and interstitial revenue passes true and is dropped, not queued, until the remote
    // configuration exists and analytics is ready. The medium rectangle passes false and is
    // reported in either case.
    if (needsReadyAnalytics && !(RemoteConfigManager::Instance() && VariableConstants::Analytics_Ready)) return;
    AdsAnalytics::AdImpression(info);
}
