#pragma once
// The game's one ad layer: starts the mediation SDK, keeps an interstitial and a rewarded
// ad loaded, paces interstitials, runs rewarded requests with their ad-loading popup, and
// drives the banner and the medium rectangle. Kept alive across scene loads.

#include <functional>
#include <string>
#include <vector>

#include "core/AdService.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/platform/AdTypes.h"
#include "engine/ui/Text.h"
#include "services/MediationAdIds.h"

class AndroidReviewManager;
class NoAdPopup;
class HouseAdServerData;

class AdManager_Intersititial : public Singleton<AdManager_Intersititial>, public AdService {
    WM_COMPONENT(AdManager_Intersititial, Singleton<AdManager_Intersititial>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // Fields, in declaration order (those some operation reads).
    bool interAdChecker = false;
    bool is_Test = false;
    std::function<void()> onCloseAd;
    wm::Ref<AndroidReviewManager> reviewManager;
    int adCounter = 0;
    float adCheckDelay = 0.2f;
    float counter = 0;
    std::function<void(bool)> onRVClose;
    std::function<void(AdFailedType)> onRVFailedtoShow;
    std::function<void()> onRVStart;
    wm::Ref<NoAdPopup> noAdPopupPanel;
    wm::Ref<HouseAdServerData> houseAdServerData;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool canShowAd = true;
    bool isAdShowingUp = false;
    float timeSinceLastAd = 0;
    float timeSinceLastRVAd = 0;
    bool _addRewadedDelayToInterstitial = false;
    int _interstitialAdOnEventTimer = 110;
    int _interstitialDelayOnRV = 30;
    wm::Ref<wm::GameObject> _canvas;
    wm::Ref<wm::Text> _txt_timer;
    wm::Ref<wm::GameObject> _mainLoading;
    MediationAdIds mediationAdIds;
    std::string MediationSdkKey;
    std::string InterstitialAdUnitId = "ENTER_ANDROID_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string RewardedAdUnitId = "ENTER_ANDROID_REWARD_AD_UNIT_ID_HERE";
    std::string OpenAppAdUnitId = "ENTER_ANDROID_OPEN_APP_AD_UNIT_ID_HERE";
    std::string RewardedInterstitialAdUnitId = "ENTER_ANDROID_REWARD_INTER_AD_UNIT_ID_HERE";
    std::string BannerAdUnitId = "ENTER_ANDROID_BANNER_AD_UNIT_ID_HERE";
    std::string MRecAdUnitId = "ENTER_ANDROID_MREC_AD_UNIT_ID_HERE";
    wm::EventList OnInterstitialAdLoadedCustomEvent, OnInterstitialAdFailedToLoadCustomEvent,
        OnInterstitialAdOpenCustomEvent, OnInterstitialAdCloseCustomEvent, OnRewardedAdLoadedCustomEvent,
        OnRewardedAdFailedToLoadCustomEvent, OnRewardedAdOpenCustomEvent, OnRewardedAdFailedToShowCustomEvent,
        OnRewardedAdClosedCustomEvent, OnUserEarnedRewardCustomEvent;
    static inline bool isShowBanner = false;
    std::vector<std::string> excludedScenes;
    static inline wm::Event<bool> OnPanelToggle;
    int interRetryCounter = 0;
    bool isBannerAdLoaded = false;
    static inline bool IsGettingTime = false;
    bool rvAdChecker = false;
    bool rewardedAd_failed_to_show = false;
    bool isShowRVwithStatus = false;
    bool isIntruptiveAdEnabled = false;
    bool isEventBaseInterAdEnabled = true;
    bool isShowingMRect = false, isMRectLoaded = false, mrecListenersRegistered = false,
         bannerListenersRegistered = false;

    // Lifetime (AdManager_Intersititial.cpp).
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void InitializeAdsManager();
    void RequestAndroidReview();
    void ResetAudioSettings();

    // Loading (AdManager_Intersititial_loading.cpp).
    bool isInterstitialAdLoaded() override;
    void LoadInterstitial();
    void LoadRewardedAd();
    bool IsRewardedAdLoaded() override;
    bool IsRewardedAdLoadedSimple();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    // Interstitials (AdManager_Intersititial_interstitial.cpp).
    void ShowInterAd(std::function<void()> onAdclose) override;
    void ShowMediationInterstitial();
    void ShowInterruptingAd();
    void ShowRewardInterstitial(std::function<void(bool)> onDone) override;

    // Rewarded ads (AdManager_Intersititial_rewarded.cpp).
    void ShowRewardedAd(std::function<void()> onShowStart, std::function<void(bool)> onclose,
                        std::function<void(AdFailedType)> onFailedtoShow) override;
    void ShowRewardedAd();
    void ShowNoAdPopup(std::function<void()> onShow, std::function<void()> onRetry, std::function<void()> onClose);
    void HandleRewardedAdFailedToShow();

    // Banners and medium rectangles (AdManager_Intersititial_banners.cpp).
    void ShowGamePlayBanner();
    void ToggleGameplayBanner(bool val) override;
    void HideBanerAd() override;
    void HideBanerAdInDelay();
    bool IsBannerAdLoaded() const override { return isBannerAdLoaded; }
    void HideGamePlayerBanner();
    void LoadHomeScreenBanner(bool showOnload) override;
    void LoadBannerAd(int width, wm::AdViewPosition position);
    void LoadBannerOnFailed();
    void ShowBanner(const std::string& bannerid);
    void HideBanner(const std::string& bannerId);
    void ShowMediumRectangleBanner(bool status) override;
    void InitializeMRecAds();

    // What the script-facing calls heard: each request's answers, for the must-show scripts.
    int interCallbacks = 0, rvStarts = 0, rvRewarded = 0, rvNotRewarded = 0, rvLoadErrors = 0;

private:
    void MediationSDKInitiailized();
    void ConfigurationOfAds(const std::function<void()>& callBack);
    void OnSdkReady();
    void StartSdk();
    // Loading and revenue notifications.
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const wm::AdError& error);
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const wm::AdError& error);
    void OnRevenuePaid(const wm::AdInfo& info, bool needsReadyAnalytics);
    // Interstitial close path.
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed(const wm::AdError& error);
    wm::Coroutine PacingCounter();
    void PacingTick();
    wm::Coroutine InterstitialClosed();
    void GiveRewardFromInterstitial();
    void RefuseRewardFromInterstitial();
    void AnswerInterstitialReward(bool rewarded);
    // Rewarded path.
    void OnRewardedDisplayed();
    void OnRewardedReward();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed(const wm::AdError& error);
    void FailRewardedRequest();
    void RewardedCheck();
    wm::Coroutine RewardedClosed();
    // Banner and medium-rectangle notifications.
    void OnBannerLoaded();
    void OnMRecLoaded();
    void OnPanelToggled(bool val);

    bool interstitialHandlers_ = false, rewardedHandlers_ = false;
    // An ad of ours on screen: a network's repeated close or failure for it is ignored.
    bool interstitialOnScreen_ = false, rewardedOnScreen_ = false;
    // The interstitial on screen failed to display: taken as a close, never as a reward.
    bool interstitialDisplayFailed_ = false;
    // The caller of ShowRewardInterstitial, answered once.
    std::function<void(bool)> onRewardInterDone_;
    // From the rewarded show until its close is delivered, the one reward that counts.
    bool rewardAwaited_ = false;
    double rewardedDismissedAt_ = 0;  // real time
    int panelToggleSubscription_ = 0, muteSubscription_ = 0;
    wm::CoroutineId adBreakTween_ = 0;
};
