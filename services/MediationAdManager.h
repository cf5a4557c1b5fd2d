#pragma once
// A plain wrapper of the mediation SDK: keeps one interstitial and one rewarded ad loaded
// and shows them on request, without pacing, callbacks, banners or analytics. It acts only
// when a scene holds it.

#include <string>

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/platform/AdTypes.h"
#include "services/MediationAdIds.h"

class MediationAdManager : public wm::MonoBehaviour {
    WM_COMPONENT(MediationAdManager, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    bool isSdkInitialized = false;
    static inline bool isAlreadyLoad = false;
    int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0;
    MediationAdIds mediationAdIds;
    std::string MediationSdkKey, InterstitialAdUnitId, RewardedAdUnitId;
    wm::EventList OnInterstitialAdLoadedCustomEvent, OnInterstitialAdFailedToLoadCustomEvent,
        OnInterstitialAdCloseCustomEvent, OnRewardedAdLoadedCustomEvent, OnRewardedAdFailedToLoadCustomEvent,
        OnRewardedAdFailedToShowCustomEvent, OnRewardedAdClosedCustomEvent, OnUserEarnedRewardCustomEvent;

    void Awake() override;
    void Start() override { MediationSDKInitiailized(); }
    void OnDisable() override;
    void MediationSDKInitiailized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowMediationInterstitial();
    void ShowMediationRewardedAd();

private:
    void PopulatingAdIDs();
    void Subscribe();
    bool subscribed_ = false;
};
