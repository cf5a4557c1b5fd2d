// The ad layer's rewarded ads: ShowRewardedAd with its start, close and failure callbacks
// (each request answered once), the ad-loading popup, the SDK notifications and the close
// sequence.

#include "chapters/night/Ad_Manager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "services/AdManager_Intersititial.h"
#include "services/AdsAnalytics.h"
#include "services/NoAdPopup.h"

using VC = VariableConstants;

void AdManager_Intersititial::ShowRewardedAd(std::function<void()> onShowStart, std::function<void(bool)> onclose,
                                             std::function<void(AdFailedType)> onFailedtoShow) {
    onRVStart = std::move(onShowStart);
    onRVClose = std::move(onclose);
    onRVFailedtoShow = std::move(onFailedtoShow);
    isShowRVwithStatus = true;
    IsGettingTime = false;
    if (VC::IsNetworkAvailable()) {
        if (IsRewardedAdLoaded()) {
            ShowRewardedAd();
        } else {
            wm::Ref<AdManager_Intersititial> self(this);
            ShowNoAdPopup(
                [self] {
                    if (self) self->isShowRVwithStatus = true;
                },
                nullptr,
                [self] {
                    if (self) self->FailRewardedRequest();
                });
        }
    } else if (StoreManager* manager = StoreManager::Instance()) {
        manager->ShowErrorMsg("", "", nullptr);
    }
    VC::LogAnalyticsAdRewardEvent();
}

void AdManager_Intersititial::ShowRewardedAd() {
    VC::isRewardedLoaded = false;
    if (!wm::AdMediationSdk::IsRewardedAdReady(RewardedAdUnitId)) {
        // The ad the popup found is gone: the open request still gets its one answer.
        if (isShowRVwithStatus) FailRewardedRequest();
        return;
    }
    VC::hasRewarded = false;
    VC::wasRewardedAd = false;
    Ad_Manager::OnRewardedStarted();
    auto start = std::move(onRVStart);
    onRVStart = nullptr;
    if (start) start();
    if (noAdPopupPanel && noAdPopupPanel->popupPanel) noAdPopupPanel->popupPanel->SetActive(false);
    canShowAd = false;
    isAdShowingUp = true;
    _addRewadedDelayToInterstitial = true;
    rewardedOnScreen_ = rewardAwaited_ = true;
    wm::AdMediationSdk::ShowRewardedAd(RewardedAdUnitId);
}

void AdManager_Intersititial::ShowNoAdPopup(std::function<void()> onShow, std::function<void()> onRetry,
                                            std::function<void()> onClose) {
    if (noAdPopupPanel) noAdPopupPanel->ShowAdPopUp(true, std::move(onShow), std::move(onRetry), std::move(onClose));
}

void AdManager_Intersititial::FailRewardedRequest() {
    isShowRVwithStatus = false;
    isAdShowingUp = false;
    auto failed = std::move(onRVFailedtoShow);
    onRVFailedtoShow = nullptr;
    onRVClose = nullptr;
    onRVStart = nullptr;
    if (failed) failed(AdFailedType::LOAD_ERROR);
}

void AdManager_Intersititial::HandleRewardedAdFailedToShow() {
    IsGettingTime = true;
    rewardedAd_failed_to_show = true;
    VC::isRewardedLoading = false;
}

void AdManager_Intersititial::OnRewardedDisplayed() {
    AdsAnalytics::AdEvent(wm::AdAction::Show, wm::AdEventType::RewardedVideo, RewardedAdUnitId);
    AdsAnalytics::Design(":rAd:", "Show");
    OnRewardedAdOpenCustomEvent.Invoke();
}

void AdManager_Intersititial::OnRewardedReward() {
    // Some networks report the reward just after the dismissal: once per ad, it counts up
    // to half a second of real time after it (the frame it arrives in allowed for), and
    // never once the close has been delivered.
    constexpr double kLateReward = 0.5;
    if (!rewardAwaited_) return;
    const double sinceDismissal = wm::Time::unscaledTimeExact() - rewardedDismissedAt_;
    if (!rewardedOnScreen_ && sinceDismissal > kLateReward + wm::Time::unscaledDeltaTime()) return;
    rewardAwaited_ = false;
    VC::isRewardedLoaded = false;
    OnUserEarnedRewardCustomEvent.Invoke();
    VC::hasRewarded = VC::wasRewardedAd = true;
    Ad_Manager::OnRewardEarned();
    timeSinceLastRVAd = 0;
    isAdShowingUp = false;
}

void AdManager_Intersititial::OnRewardedHidden() {
    if (!rewardedOnScreen_) return;
    rewardedOnScreen_ = false;
    rewardedDismissedAt_ = wm::Time::unscaledTimeExact();
    VC::isRewardedLoading = VC::isRewardedLoaded = false;
    OnRewardedAdClosedCustomEvent.Invoke();
    rvAdChecker = true;
    wm::Time::SetTimeScale(1);
    timeSinceLastRVAd = 0;
    isAdShowingUp = false;
}

void AdManager_Intersititial::OnRewardedDisplayFailed(const wm::AdError& error) {
    if (!rewardedOnScreen_) return;
    rewardedOnScreen_ = rewardAwaited_ = false;
    AdsAnalytics::AdEvent(wm::AdAction::FailedShow, wm::AdEventType::RewardedVideo, RewardedAdUnitId);
    VC::isRewardedLoaded = false;
    OnRewardedAdFailedToShowCustomEvent.Invoke();
    wm::Log::Info("Rewarded ad failed to display with error code " + std::to_string(error.code));
    if (isShowRVwithStatus) FailRewardedRequest();
    isAdShowingUp = false;
    LoadRewardedAd();
}

void AdManager_Intersititial::RewardedCheck() {
    if (rvAdChecker) {
        rvAdChecker = false;
        wm::Time::SetTimeScale(1);
        StartCoroutine(RewardedClosed());
    } else if (rewardedAd_failed_to_show && IsGettingTime) {
        VC::is_getting_keys = false;
        rewardedAd_failed_to_show = IsGettingTime = false;
        wm::Time::SetTimeScale(1);
    }
}

wm::Coroutine AdManager_Intersititial::RewardedClosed() {
    co_await wm::WaitForSecondsRealtime{0.5f};
    wm::Time::SetTimeScale(1);
    rewardAwaited_ = false;  // a reward reported from now on is too late for this ad
    // One delivery per request: the close callback is taken, then the request is over.
    auto close = std::move(onRVClose);
    onRVClose = nullptr;
    onRVFailedtoShow = nullptr;
    if (VC::is_rewarding_2x_coins) {
        VC::is_rewarding_2x_coins = false;
        isShowRVwithStatus = false;
        if (close) close(VC::hasRewarded);
        if (!VC::wasRewardedAd) {
            StoreManager::is_showing_coins_ad = false;
            VC::is_getting_keys = false;
        }
    } else if (isShowRVwithStatus) {
        isShowRVwithStatus = false;
        if (close) close(VC::hasRewarded);
    }
    // Nobody asked for this close (an ad shown without actions): the night's wrapper keeps it.
    if (!close) Ad_Manager::OnUnclaimedClose(VC::hasRewarded);
    rvAdChecker = false;
    if (VC::CURRENT_STORY_LEVEL == 0) {
        ++adCounter;
        VC::LogAnalyticsGameEvent(VC::GetCombinedString(
            {"GameStart_L", std::to_string(VC::CURRENT_LEVEL_ID_OF_LP + 1), "_Ad", std::to_string(adCounter), "_Closed"}));
    }
    VC::LogAnalyticsAdClosedEvent(1);
    co_await wm::WaitForSeconds{2};
    wm::Resources::UnloadUnusedAssets();
    co_await wm::WaitForSeconds{2};
    LoadRewardedAd();
}
