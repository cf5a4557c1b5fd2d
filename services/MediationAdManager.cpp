/*
 * Drives one interstitial and one rewarded ad unit through a cycle of load, show and reload. Awake
 * reads the ids, Start brings up the SDK, and once that is ready Subscribe attaches the handlers
 * and the first loads go out. From then on the SDK's events keep the cycle going: a failed load is
 * retried after a growing delay, and a closed or undisplayable ad is replaced at once.
 * `subscribed_` ties the parts together, since the load methods send nothing before Subscribe or
 * after OnDisable.
 */
#include "services/MediationAdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/prefs/PlayerPrefs.h"

WM_REGISTER_COMPONENT(MediationAdManager)

using wm::AdFormat;
using wm::AdMediationSdk;

namespace {
// Left true, the static flag would make the next manager to wake destroy its own object.
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("MediationAdManager", [] { MediationAdManager::isAlreadyLoad = false; });

// Doubles with each failure in a row and stops growing at the sixth: 1 gives 2, 2 gives 4, 6 and
// above give 64.
float BackOff(int attempts) { return static_cast<float>(std::pow(2.0, std::min(6, attempts))); }
}  // namespace

// The two load names must match the strings that Subscribe passes to Invoke for its retries.
void MediationAdManager::BindMethods(wm::MethodTable& t) {
    t.Add("LoadInterstitial", &MediationAdManager::LoadInterstitial);
    t.Add("LoadRewardedAd", &MediationAdManager::LoadRewardedAd);
    t.Add("ShowMediationInterstitial", &MediationAdManager::ShowMediationInterstitial);
    t.Add("ShowMediationRewardedAd", &MediationAdManager::ShowMediationRewardedAd);
}

void MediationAdManager::visit(wm::FieldVisitor& v) {
    v.field("interstitialRetryAttempt", interstitialRetryAttempt);
    v.field("rewardedRetryAttempt", rewardedRetryAttempt);
    v.field("OnInterstitialAdLoadedCustomEvent", OnInterstitialAdLoadedCustomEvent);
    v.field("OnInterstitialAdFailedToLoadCustomEvent", OnInterstitialAdFailedToLoadCustomEvent);
    v.field("OnInterstitialAdCloseCustomEvent", OnInterstitialAdCloseCustomEvent);
    v.field("OnRewardedAdLoadedCustomEvent", OnRewardedAdLoadedCustomEvent);
    v.field("OnRewardedAdFailedToLoadCustomEvent", OnRewardedAdFailedToLoadCustomEvent);
    v.field("OnRewardedAdFailedToShowCustomEvent", OnRewardedAdFailedToShowCustomEvent);
    v.field("OnRewardedAdClosedCustomEvent", OnRewardedAdClosedCustomEvent);
    v.field("OnUserEarnedRewardCustomEvent", OnUserEarnedRewardCustomEvent);
}

void MediationAdManager::Awake() {
    PopulatingAdIDs();
    // The first manager to wake survives scene changes; a later one finds the flag set and
    // destroys its own object.
    if (isAlreadyLoad) {
        wm::Destroy(gameObject());
        return;
    }
    wm::DontDestroyOnLoad(gameObject());
    isAlreadyLoad = true;
}

void MediationAdManager::PopulatingAdIDs() {
    mediationAdIds = MediationAdIds::Load();
    MediationSdkKey = mediationAdIds.MediationSdkKey;
    if (mediationAdIds.platformBasedIDs.empty()) return;
    InterstitialAdUnitId = mediationAdIds.platformBasedIDs[0].InterstitialAdUnitId;
    RewardedAdUnitId = mediationAdIds.platformBasedIDs[0].RewardedAdUnitId;
}

void MediationAdManager::MediationSDKInitiailized() {
    if (wm::PlayerPrefs::GetInt("UserAge", 22) <= 12) wm::Log::Error("user Age  true  ");
    if (AdMediationSdk::isInitialized()) {
        InitializeInterstitialAds();
        InitializeRewardedAds();
        return;
    }
    // Subscribed before Initialize is called, so that a completion reported during that call is
    // not missed.
    AdMediationSdk::Initialized().Subscribe(
        [this](bool) {
            isSdkInitialized = true;
            InitializeInterstitialAds();
            InitializeRewardedAds();
        },
        this);
    // The second argument is false for a stored age of 12 or less and true from 13; with no age
    // stored, 22 is used and it is true.
    AdMediationSdk::Initialize(MediationSdkKey, wm::PlayerPrefs::GetInt("UserAge", 22) > 12);
}

// Both Initialize methods call this; the guard keeps the second call from attaching the handlers
// twice, which would double the retries and events.
void MediationAdManager::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& inter = AdMediationSdk::On(AdFormat::Interstitial);
    auto& rewarded = AdMediationSdk::On(AdFormat::Rewarded);
    // The handlers keep copies of the ids as they are now. Events arrive per format, not per ad
    // unit, so each handler compares the id first and ignores other units.
    const std::string i = InterstitialAdUnitId, r = RewardedAdUnitId;
    inter.loaded.Subscribe([=, this](const std::string& u, const wm::AdInfo&) {
        if (u != i) return;
        OnInterstitialAdLoadedCustomEvent.Invoke();
        interstitialRetryAttempt = 0;
    }, this);
    inter.loadFailed.Subscribe([=, this](const std::string& u, const wm::AdError&) {
        if (u != i) return;
        // The counter rises before the delay is worked out: a first failure waits 2, the next 4. A
        // successful load sets it back to 0.
        Invoke("LoadInterstitial", BackOff(++interstitialRetryAttempt));
        OnInterstitialAdFailedToLoadCustomEvent.Invoke();
    }, this);
    inter.hidden.Subscribe([=, this](const std::string& u, const wm::AdInfo&) {
        if (u != i) return;
        OnInterstitialAdCloseCustomEvent.Invoke();
        LoadInterstitial();
    }, this);
    inter.displayFailed.Subscribe([=, this](const std::string& u, const wm::AdError& e, const wm::AdInfo&) {
        if (u != i) return;
        wm::Log::Info("Interstitial failed to display: " + std::to_string(e.code));
        // An ad that could not be displayed is replaced at once, without the delay or the failure
        // count.
        LoadInterstitial();
    }, this);
    rewarded.loaded.Subscribe([=, this](const std::string& u, const wm::AdInfo&) {
        if (u != r) return;
        OnRewardedAdLoadedCustomEvent.Invoke();
        rewardedRetryAttempt = 0;
    }, this);
    rewarded.loadFailed.Subscribe([=, this](const std::string& u, const wm::AdError&) {
        if (u != r) return;
        Invoke("LoadRewardedAd", BackOff(++rewardedRetryAttempt));
        OnRewardedAdFailedToLoadCustomEvent.Invoke();
    }, this);
    rewarded.displayFailed.Subscribe([=, this](const std::string& u, const wm::AdError& e, const wm::AdInfo&) {
        if (u != r) return;
        OnRewardedAdFailedToShowCustomEvent.Invoke();
        wm::Log::Info("Rewarded ad failed to display: " + std::to_string(e.code));
        LoadRewardedAd();
    }, this);
    rewarded.hidden.Subscribe([=, this](const std::string& u, const wm::AdInfo&) {
        if (u != r) return;
        OnRewardedAdClosedCustomEvent.Invoke();
        wm::Log::Info("Rewarded ad dismissed");
        LoadRewardedAd();
    }, this);
    rewarded.rewardReceived.Subscribe([=, this](const std::string& u, const wm::AdReward&, const wm::AdInfo&) {
        if (u != r) return;
        OnUserEarnedRewardCustomEvent.Invoke();
        wm::Log::Info("Reward received");
    }, this);
}

void MediationAdManager::InitializeInterstitialAds() {
    Subscribe();
    LoadInterstitial();
}

void MediationAdManager::InitializeRewardedAds() {
    Subscribe();
    LoadRewardedAd();
}

// A retry still waiting in Invoke when OnDisable runs finds `subscribed_` false here and sends
// nothing.
void MediationAdManager::LoadInterstitial() {
    if (subscribed_) AdMediationSdk::LoadInterstitial(InterstitialAdUnitId);
}

void MediationAdManager::LoadRewardedAd() {
    if (subscribed_) AdMediationSdk::LoadRewardedAd(RewardedAdUnitId);
}

// When no ad is ready this only requests one; it is not shown on arrival, so the caller has to ask
// again.
void MediationAdManager::ShowMediationInterstitial() {
    if (AdMediationSdk::IsInterstitialReady(InterstitialAdUnitId))
        AdMediationSdk::ShowInterstitial(InterstitialAdUnitId);
    else
        LoadInterstitial();
}

void MediationAdManager::ShowMediationRewardedAd() {
    if (AdMediationSdk::IsRewardedAdReady(RewardedAdUnitId))
        AdMediationSdk::ShowRewardedAd(RewardedAdUnitId);
    else
        LoadRewardedAd();
}

// These handlers capture `this`, so they are removed by owner. Clearing the flag lets a later
// Subscribe attach them again.
void MediationAdManager::OnDisable() {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        auto& on = AdMediationSdk::On(format);
        on.loaded.UnsubscribeOwner(this);
        on.loadFailed.UnsubscribeOwner(this);
        on.hidden.UnsubscribeOwner(this);
        on.displayFailed.UnsubscribeOwner(this);
        on.rewardReceived.UnsubscribeOwner(this);
    }
    subscribed_ = false;
}
