// The ad layer's fields, method table, start-up, SDK start with age and consent, review
// request, audio hooks and teardown.

#include "services/AdManager_Intersititial.h"

#include "core/Plug.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/StaticReset.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/DesignAnalyticsSdk.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "services/AndroidReviewManager.h"
#include "services/BannerAdsManager.h"
#include "services/HouseAdServerData.h"
#include "services/NoAdPopup.h"

WM_REGISTER_COMPONENT(AdManager_Intersititial)

namespace {
// Core asks for ads through its own interface; this is how it finds the one ad layer.
const bool pluggedIn [[maybe_unused]] = Plug<AdService>::Set([]() -> AdService* { return AdManager_Intersititial::Instance(); });

// These statics outlive the component, so the reset returns the flags to false and drops the
// handlers of the three events; otherwise old state and old subscribers would carry over.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("AdManager_Intersititial", [] {
    AdManager_Intersititial::isShowBanner = false;
    AdManager_Intersititial::IsGettingTime = false;
    AdManager_Intersititial::OnAdCloseAudioSettings.Clear();
    AdManager_Intersititial::OnAdStartAudioSettings.Clear();
    AdManager_Intersititial::OnPanelToggle.Clear();
    StoreManager::is_showing_coins_ad = false;
});
}  // namespace

// Invoke finds its targets by these strings, so the delayed start-up steps below depend on
// InitializeAdsManager, InitializeInterstitialAds, InitializeRewardedAds and InitializeMRecAds
// keeping their names. The two show requests take callbacks that a plain named call cannot supply,
// so they are bound as raw entries that build their own.
void AdManager_Intersititial::BindMethods(wm::MethodTable& t) {
    t.Add("InitializeAdsManager", &AdManager_Intersititial::InitializeAdsManager);
    t.Add("InitializeInterstitialAds", &AdManager_Intersititial::InitializeInterstitialAds);
    t.Add("InitializeRewardedAds", &AdManager_Intersititial::InitializeRewardedAds);
    t.Add("InitializeMRecAds", &AdManager_Intersititial::InitializeMRecAds);
    t.Add("LoadInterstitial", &AdManager_Intersititial::LoadInterstitial);
    t.Add("LoadRewardedAd", &AdManager_Intersititial::LoadRewardedAd);
    t.Add("LoadBannerOnFailed", &AdManager_Intersititial::LoadBannerOnFailed);
    t.Add("HideBanerAd", &AdManager_Intersititial::HideBanerAd);
    t.Add("HideBanerAdInDelay", &AdManager_Intersititial::HideBanerAdInDelay);
    t.Add("ShowGamePlayBanner", &AdManager_Intersititial::ShowGamePlayBanner);
    t.Add("ToggleGameplayBanner", &AdManager_Intersititial::ToggleGameplayBanner);
    t.Add("ShowMediumRectangleBanner", &AdManager_Intersititial::ShowMediumRectangleBanner);
    t.Add("RequestAndroidReview", &AdManager_Intersititial::RequestAndroidReview);
    t.Add("HandleRewardedAdFailedToShow", &AdManager_Intersititial::HandleRewardedAdFailedToShow);
    // By name (scripts, buttons) the callbacks count what each request answered.
    t.AddRaw("ShowInterAd", [](wm::Component* c, const wm::Arg&) {
        // The cast is unchecked and relies on the entry being called with a component of this
        // class.
        auto* self = static_cast<AdManager_Intersititial*>(c);
        // An ad can answer long after the request, so the callback holds a reference rather than
        // the bare pointer; if the component has been destroyed by then, the answer is simply not
        // counted.
        wm::Ref<AdManager_Intersititial> ref(self);
        self->ShowInterAd([ref] {
            if (ref) ++ref->interCallbacks;
        });
        return true;
    });
    t.AddRaw("ShowRewardedAd", [](wm::Component* c, const wm::Arg&) {
        auto* self = static_cast<AdManager_Intersititial*>(c);
        wm::Ref<AdManager_Intersititial> ref(self);
        self->ShowRewardedAd(
            [ref] {
                if (ref) ++ref->rvStarts;
            },
            [ref](bool rewarded) {
                // The conditional yields the counter itself, not a copy, so the increment lands in
                // rvRewarded for true and in rvNotRewarded for false.
                if (ref) ++(rewarded ? ref->rvRewarded : ref->rvNotRewarded);
            },
            [ref](AdFailedType) {
                // The kind of failure is ignored here; each one adds one to the same counter.
                if (ref) ++ref->rvLoadErrors;
            });
        return true;
    });
}

// The strings are the names under which the fields are visited, so renaming a member must leave
// its string alone. The SDK key and the open-app and rewarded-interstitial ids are not listed;
// Start fills them from the loaded ids.
void AdManager_Intersititial::visit(wm::FieldVisitor& v) {
    v.field("is_Test", is_Test);
    v.field("reviewManager", reviewManager);
    v.field("adCounter", adCounter);
    v.field("adCheckDelay", adCheckDelay);
    v.field("noAdPopupPanel", noAdPopupPanel);
    v.field("houseAdServerData", houseAdServerData);
    v.field("interstitialRetryAttempt", interstitialRetryAttempt);
    v.field("rewardedRetryAttempt", rewardedRetryAttempt);
    v.field("canShowAd", canShowAd);
    v.field("isAdShowingUp", isAdShowingUp);
    v.field("timeSinceLastAd", timeSinceLastAd);
    v.field("timeSinceLastRVAd", timeSinceLastRVAd);
    v.field("_addRewadedDelayToInterstitial", _addRewadedDelayToInterstitial);
    v.field("_interstitialAdOnEventTimer", _interstitialAdOnEventTimer);
    v.field("_interstitialDelayOnRV", _interstitialDelayOnRV);
    v.field("_canvas", _canvas);
    v.field("_txt_timer", _txt_timer);
    v.field("_mainLoading", _mainLoading);
    v.field("InterstitialAdUnitId", InterstitialAdUnitId);
    v.field("RewardedAdUnitId", RewardedAdUnitId);
    v.field("BannerAdUnitId", BannerAdUnitId);
    v.field("MRecAdUnitId", MRecAdUnitId);
    v.field("OnInterstitialAdLoadedCustomEvent", OnInterstitialAdLoadedCustomEvent);
    v.field("OnInterstitialAdFailedToLoadCustomEvent", OnInterstitialAdFailedToLoadCustomEvent);
    v.field("OnInterstitialAdOpenCustomEvent", OnInterstitialAdOpenCustomEvent);
    v.field("OnInterstitialAdCloseCustomEvent", OnInterstitialAdCloseCustomEvent);
    v.field("OnRewardedAdLoadedCustomEvent", OnRewardedAdLoadedCustomEvent);
    v.field("OnRewardedAdFailedToLoadCustomEvent", OnRewardedAdFailedToLoadCustomEvent);
    v.field("OnRewardedAdOpenCustomEvent", OnRewardedAdOpenCustomEvent);
    v.field("OnRewardedAdFailedToShowCustomEvent", OnRewardedAdFailedToShowCustomEvent);
    v.field("OnRewardedAdClosedCustomEvent", OnRewardedAdClosedCustomEvent);
    v.field("OnUserEarnedRewardCustomEvent", OnUserEarnedRewardCustomEvent);
    v.field("excludedScenes", excludedScenes);
    v.field("interRetryCounter", interRetryCounter);
    v.field("isBannerAdLoaded", isBannerAdLoaded);
    v.field("rvAdChecker", rvAdChecker);
    v.field("isShowRVwithStatus", isShowRVwithStatus);
    v.field("isIntruptiveAdEnabled", isIntruptiveAdEnabled);
    v.field("isEventBaseInterAdEnabled", isEventBaseInterAdEnabled);
    v.field("isShowingMRect", isShowingMRect);
    v.field("isMRectLoaded", isMRectLoaded);
    v.field("interCallbacks", interCallbacks);
    v.field("rvStarts", rvStarts);
    v.field("rvRewarded", rvRewarded);
    v.field("rvNotRewarded", rvNotRewarded);
    v.field("rvLoadErrors", rvLoadErrors);
}

// Loads the ids first and only then schedules the SDK start, because StartSdk passes on the key
// stored here. The object is kept across scene loads, so the ad layer and its pacing coroutine go
// on when the scene changes.
void AdManager_Intersititial::Start() {
    Singleton::Start();
    wm::DontDestroyOnLoad(gameObject());
    // Both loading flags are shared state outside this object, so a value left by an earlier load
    // is cleared before new requests begin.
    VariableConstants::isInterstitialLoading = false;
    VariableConstants::isRewardedLoading = false;
    mediationAdIds = MediationAdIds::Load();
    MediationSdkKey = mediationAdIds.MediationSdkKey;
    // Only the first entry is used. With an empty list the unit ids keep the values they already
    // had.
    if (!mediationAdIds.platformBasedIDs.empty()) {
        const PlatformBasedIDs& ids = mediationAdIds.platformBasedIDs[0];
        InterstitialAdUnitId = ids.InterstitialAdUnitId;
        RewardedAdUnitId = ids.RewardedAdUnitId;
        OpenAppAdUnitId = ids.OpenAppAdUnitId;
        RewardedInterstitialAdUnitId = ids.RewardedInterstitialAdUnitId;
        BannerAdUnitId = ids.BannerAdUnitId;
        MRecAdUnitId = ids.MRecAdUnitId;
    }
    wm::Ref<AdManager_Intersititial> self(this);
    // The handler only logs the mute state beside the listener's pause and volume; it changes no
    // audio. The returned handle is kept so that OnDisable can remove the subscription.
    muteSubscription_ = wm::Device::MuteChanged().Subscribe(
        [](bool muted) {
            wm::Log::Info(std::string("Device mute changed: ") + (muted ? "muted" : "not muted") +
                          ", listener paused " + (wm::AudioListener::pause() ? "true" : "false") +
                          ", volume " + std::to_string(wm::AudioListener::volume()));
        },
        this);
    Invoke("InitializeAdsManager", 2);
    StartCoroutine(PacingCounter());
}

void AdManager_Intersititial::OnEnable() {
    // The handler captures the bare object pointer, so the subscription must not outlive the
    // object; OnDisable removes it by the handle stored here, and each enable takes a fresh one.
    panelToggleSubscription_ = OnPanelToggle.Subscribe([this](bool val) { OnPanelToggled(val); }, this);
}

void AdManager_Intersititial::OnDisable() {
    wm::Resources::UnloadUnusedAssets();
    wm::Device::MuteChanged().Unsubscribe(muteSubscription_);
    OnPanelToggle.Unsubscribe(panelToggleSubscription_);
}

// Ends the pacing coroutine from Start along with anything else still running on this component.
void AdManager_Intersititial::OnDestroy() { StopAllCoroutines(); }

// Impression reporting is subscribed before the mediation start-up begins, so it is in place when
// the first ad is shown.
void AdManager_Intersititial::InitializeAdsManager() {
    wm::DesignAnalyticsSdk::SubscribeMediationImpressions();
    MediationSDKInitiailized();
}

// Start-up takes one of two paths. If the SDK is not yet initialised, StartSdk launches it and the
// event leads to OnSdkReady; if it already is, the ad formats are started directly. The event is
// subscribed before either path is chosen, so an SDK that answers quickly is still heard.
void AdManager_Intersititial::MediationSDKInitiailized() {
    wm::AdMediationSdk::Initialized().Subscribe(
        [this](bool success) {
            wm::Log::Info(std::string("Mediation SDK initialised: ") + (success ? "true" : "false"));
            OnSdkReady();
        },
        this);
    wm::Ref<AdManager_Intersititial> self(this);
    ConfigurationOfAds([self] {
        if (!self) return;
        if (!wm::AdMediationSdk::isInitialized()) {
            self->StartSdk();
            return;
        }
        wm::Log::Info("Mediation SDK already initialised");
        // The formats are staggered: banner and medium rectangle at once, interstitials after 2
        // and rewarded ads after 6.
        self->Invoke("InitializeInterstitialAds", 2);
        self->Invoke("InitializeRewardedAds", 6);
        self->LoadHomeScreenBanner(false);
        self->InitializeMRecAds();
    });
}

// Calls back before returning, so the caller's next step runs within this call. With no saved age
// the default of 22 applies, which is not under age; 12 still counts as under age and 13 does not.
void AdManager_Intersititial::ConfigurationOfAds(const std::function<void()>& callBack) {
    // The age itself stays out of the log; only its meaning travels on to the SDKs.
    if (wm::PlayerPrefs::GetInt(VariableConstants::AGE_CHECK_KEY, 22) <= 12) wm::Log::Error("user Age  true  ");
    if (callBack) callBack();
}

void AdManager_Intersititial::StartSdk() {
    // The mediation SDK starts only once the second network's consent step has answered.
    wm::Ref<AdManager_Intersititial> self(this);
    BannerAdsManager::WhenConsentSettled([self] {
        // The consent answer may arrive after this component is gone, and the key is read from it
        // below.
        if (!self) return;
        const bool underAge = wm::PlayerPrefs::GetInt(VariableConstants::AGE_CHECK_KEY, 22) <= 12;
        // Consent is passed on as true only for a user over 12 who has given it. At age 12 the SDK
        // starts with false even if consent was given; at 13 the given answer decides.
        wm::AdMediationSdk::Initialize(self->MediationSdkKey, !underAge && BannerAdsManager::ConsentGiven());
    });
}

// Interstitials are scheduled on every device, while rewarded ads, the medium rectangle and the
// home banner are left out on those flagged as lower. Elsewhere the banner comes first, then the
// rectangle after 1, interstitials after 3 and rewarded ads after 6.
void AdManager_Intersititial::OnSdkReady() {
    Invoke("InitializeInterstitialAds", 3);
    if (!VariableConstants::Is_Lower_Device) {
        Invoke("InitializeRewardedAds", 6);
        Invoke("InitializeMRecAds", 1);
        LoadHomeScreenBanner(false);
    }
    // Attribution connects on lower devices too, and only once mediation has reported back; the
    // connection is requested before its impression subscription.
    wm::AttributionSdk::Connect(mediationAdIds.attributionApiKey);
    wm::AttributionSdk::SubscribeMediationImpressions();
#ifndef NDEBUG
    // Compiled in only when NDEBUG is undefined, and even then shown only with the test flag set.
    if (is_Test) wm::AdMediationSdk::ShowMediationDebugger();
#endif
}

// Asks for a store review only with a network and an assigned review manager. Having no network is
// logged, while a missing manager ends the call silently.
void AdManager_Intersititial::RequestAndroidReview() {
    if (!VariableConstants::IsNetworkAvailable()) {
        wm::Log::Info("Network Error_RateRequest for android review");
        return;
    }
    if (!reviewManager) return;
    // A failed review request is logged and goes no further, so it cannot interrupt the button or
    // script that asked for it; this covers exceptions derived from std::exception.
    try {
        reviewManager->ReviewRequest();
    } catch (const std::exception& e) {
        wm::Log::Error(std::string("faild to load rate dialog with error") + e.what());
    }
}

// Restores nothing by itself: the work is done by whatever has subscribed to the close event, and
// with no subscribers the call has no effect.
void AdManager_Intersititial::ResetAudioSettings() { OnAdCloseAudioSettings.Raise(); }
