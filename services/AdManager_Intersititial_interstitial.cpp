// The ad layer's interstitials: the pacing counter, ShowInterAd with its one callback per
// request, the close poll and close sequence, and the optional ad break.

#include <utility>

#include "chapters/night/Ad_Manager.h"
#include "core/RunningChapter.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/time/Time.h"
#include "services/AdManager_Intersititial.h"
#include "services/AdsAnalytics.h"

using VC = VariableConstants;

namespace {

// Decides when an interstitial may appear, shows it, and gets the waiting caller going again after
// it closes. PacingTick counts seconds and reopens canShowAd; a successful show closes it and
// restarts the count. SDK notifications for hidden and failed ads only record the outcome and
// raise interAdChecker, which Update picks up to start InterstitialClosed. That coroutine either
// runs onCloseAd or settles a reward, depending on isGivingRewardfromInterstitialAd, and then
// loads the next ad. Callbacks are emptied from their fields before they are called, so they can
// start a new request.
void Run(std::function<void()>& callback) {
    // Cleared before it runs, so neither a re-entrant call nor a later close runs it again.
    auto once = std::move(callback);
    callback = nullptr;
    if (once) once();
}

}  // namespace

wm::Coroutine AdManager_Intersititial::PacingCounter() {
    timeSinceLastAd = 0;
    while (true) {
        co_await wm::WaitForSeconds{1};
        PacingTick();
    }
}

void AdManager_Intersititial::PacingTick() {
    // Time spent with an ad on screen doesn't count towards the next one.
    if (isAdShowingUp) return;
    timeSinceLastAd += 1;
    bool holdOff = false;
    if (_addRewadedDelayToInterstitial) {
        timeSinceLastRVAd += 1;
        // With the default of 30, ticks 1 to 29 hold interstitials back and even withdraw a
        // permission already given. Tick 30 ends the hold, and the same tick can grant permission
        // again if timeSinceLastAd has reached its own limit.
        if (timeSinceLastRVAd >= static_cast<float>(_interstitialDelayOnRV))
            _addRewadedDelayToInterstitial = false;
        else
            holdOff = true;
    }
    bool adBreakTest = false;
    if (canShowAd) {
        if (holdOff)
            canShowAd = false;
        else
            adBreakTest = true;
    }
    if (!canShowAd && isEventBaseInterAdEnabled && timeSinceLastAd >= static_cast<float>(_interstitialAdOnEventTimer) &&
        !holdOff) {
        canShowAd = true;
        adBreakTest = true;
    }
    if (adBreakTest && isIntruptiveAdEnabled &&
        timeSinceLastAd == static_cast<float>(_interstitialAdOnEventTimer - 4))
        ShowInterruptingAd();
}

void AdManager_Intersititial::ShowInterAd(std::function<void()> onAdclose) {
    onCloseAd = std::move(onAdclose);
    VC::isInterstitialLoaded = false;
    // A refused request still runs the callback, at once, so the caller's flow goes on without an
    // ad.
    if (!canShowAd) {
        Run(onCloseAd);
        return;
    }
    if (!isInterstitialAdLoaded()) {
        Run(onCloseAd);
        VC::LogAnalyticsAdEvent();
        return;
    }
    ShowMediationInterstitial();
    VC::LogAnalyticsAdEvent();
}

void AdManager_Intersititial::ShowRewardInterstitial(std::function<void(bool)> onDone) {
    // Readiness is settled before anything is stored, because the not-ready branch of
    // ShowMediationInterstitial runs only onCloseAd and would leave onRewardInterDone_ unanswered.
    if (!canShowAd || !isInterstitialAdLoaded() || !wm::AdMediationSdk::IsInterstitialReady(InterstitialAdUnitId)) {
        if (onDone) onDone(false);
        return;
    }
    onRewardInterDone_ = std::move(onDone);
    onCloseAd = nullptr;
    VC::isGivingRewardfromInterstitialAd = true;
    ShowMediationInterstitial();
    VC::LogAnalyticsAdEvent();
}

void AdManager_Intersititial::ShowMediationInterstitial() {
    // Reset for each attempt, or an earlier display failure could refuse the reward of this ad.
    interstitialDisplayFailed_ = false;
    if (!wm::AdMediationSdk::IsInterstitialReady(InterstitialAdUnitId)) {
        VC::isInterstitialLoaded = false;
        Run(onCloseAd);
        LoadInterstitial();
        return;
    }
    interAdChecker = false;
    interRetryCounter = 0;
    VC::hasRewarded = VC::isInterstitialLoaded = false;
    _addRewadedDelayToInterstitial = false;
    canShowAd = false;
    isAdShowingUp = true;
    timeSinceLastAd = timeSinceLastRVAd = 0;
    // Raised before the SDK call, since the hidden and failed handlers ignore notifications while
    // it is false.
    interstitialOnScreen_ = true;
    wm::AdMediationSdk::ShowInterstitial(InterstitialAdUnitId);
}

void AdManager_Intersititial::OnInterstitialHidden() {
    // The first hidden or failed notification lowers the flag and later ones for the same show
    // stop here, so one ad gives one close.
    if (!interstitialOnScreen_) return;
    interstitialOnScreen_ = false;
    OnInterstitialAdCloseCustomEvent.Invoke();
    interAdChecker = true;
    wm::Time::SetTimeScale(1);
    isAdShowingUp = false;
    timeSinceLastAd = timeSinceLastRVAd = 0;
}

void AdManager_Intersititial::OnInterstitialDisplayFailed(const wm::AdError& error) {
    if (!interstitialOnScreen_) return;
    interstitialOnScreen_ = false;
    AdsAnalytics::AdEvent(wm::AdAction::FailedShow, wm::AdEventType::Interstitial, InterstitialAdUnitId);
    wm::Log::Info("Interstitial failed to display with error code " + std::to_string(error.code));
    // Taken as a close: the caller gets its callback and pacing goes on, but no reward.
    interstitialDisplayFailed_ = true;
    interAdChecker = true;
    wm::Time::SetTimeScale(1);
    isAdShowingUp = false;
    timeSinceLastAd = timeSinceLastRVAd = 0;
}

void AdManager_Intersititial::Update() {
    counter += wm::Time::deltaTime();
    // Both closes are polled at this pace, not every frame. With 0.1 s frames and the default
    // delay of 0.2, the second frame returns (0.2 is not above 0.2) and the third runs the checks.
    if (counter <= adCheckDelay) return;
    counter = 0;
    if (interAdChecker) {
        interAdChecker = false;
        wm::Time::SetTimeScale(1);
        StartCoroutine(InterstitialClosed());
    }
    RewardedCheck();
}

wm::Coroutine AdManager_Intersititial::InterstitialClosed() {
    co_await wm::WaitForSecondsRealtime{0.6f};
    // Released here so that a flag left set can't block the LoadInterstitial at the end.
    VC::isInterstitialLoading = false;
    if (VC::isGivingRewardfromInterstitialAd) {
        onCloseAd = nullptr;
        if (std::exchange(interstitialDisplayFailed_, false))
            RefuseRewardFromInterstitial();
        else
            GiveRewardFromInterstitial();
    } else {
        VC::is_getting_keys = false;
        Run(onCloseAd);
    }
    VC::LogAnalyticsAdClosedEvent(0);
    interAdChecker = false;
    if (VC::CURRENT_STORY_LEVEL == 0) {
        // Counted before use, so the first ad reports 1; level id 0 gives the pieces GameStart_L,
        // 1, _Ad, 1, _Closed.
        ++adCounter;
        VC::LogAnalyticsGameEvent(VC::GetCombinedString(
            {"GameStart_L", std::to_string(VC::CURRENT_LEVEL_ID_OF_LP + 1), "_Ad", std::to_string(adCounter), "_Closed"}));
    }
    co_await wm::WaitForSeconds{1};
    LoadInterstitial();
}

void AdManager_Intersititial::GiveRewardFromInterstitial() {
    VC::wasRewardedAd = VC::hasRewarded = true;
    // Must be read before AnswerInterstitialReward, which clears it. A coin-doubling request skips
    // the chapter's reward and gets its answer through onRVClose.
    if (!VC::is_rewarding_2x_coins) {
        RunningChapter::GiveAdReward();
        // The night keeps no reward flag of its own: its wrapper keeps it when it asked for the ad.
        const auto running = RunningChapter::Which();
        if (!running || *running == Chapter::Night) Ad_Manager::OnUnclaimedClose(true);
    }
    AnswerInterstitialReward(true);
}

void AdManager_Intersititial::RefuseRewardFromInterstitial() {
    VC::hasRewarded = false;
    AnswerInterstitialReward(false);
}

void AdManager_Intersititial::AnswerInterstitialReward(bool rewarded) {
    // One delivery per request: the pending rewarded request is answered once and forgotten.
    const bool owed = isShowRVwithStatus || VC::is_rewarding_2x_coins;
    isShowRVwithStatus = false;
    VC::is_rewarding_2x_coins = false;
    auto close = std::move(onRVClose);
    onRVClose = nullptr;
    onRVStart = nullptr;
    onRVFailedtoShow = nullptr;
    // All request fields are already empty, so a new rewarded request made inside this callback
    // isn't wiped. A stored callback that isn't owed an answer is dropped unrun.
    if (owed && close) close(rewarded);
    if (auto done = std::exchange(onRewardInterDone_, nullptr)) {
        VC::isGivingRewardfromInterstitialAd = false;
        done(rewarded);
    }
}

void AdManager_Intersititial::ShowInterruptingAd() {
    if (canShowAd && wm::AdMediationSdk::IsInterstitialReady(InterstitialAdUnitId)) {
        if (_txt_timer) {
            _txt_timer->text = "3";
            _txt_timer->gameObject()->SetActive(true);
        }
        SetShown(_mainLoading, true);
        SetShown(_canvas, true);
        VC::LogAnalyticsAdEvent();
        StopCoroutine(adBreakTween_);
        // The object is passed as a parameter, not captured: parameters are copied into the
        // coroutine's frame, while captures would live in a temporary closure that is gone after
        // the first wait.
        adBreakTween_ = StartCoroutine([](AdManager_Intersititial* self) -> wm::Coroutine {
            for (int n = 3; n >= 0; --n) {
                if (self->_txt_timer) self->_txt_timer->text = "Ad break in \n" + std::to_string(n);
                if (n > 0) co_await wm::WaitForSeconds{1};
            }
            self->adBreakTween_ = 0;
            self->ShowMediationInterstitial();
        }(this));
        return;
    }
    const bool ready = isInterstitialAdLoaded();
    if (interRetryCounter == 0 && !ready) {
        interRetryCounter = 1;
        canShowAd = false;
        // At 106 this steps back to 96, so the limit of 110 is 14 ticks away instead of 4. A
        // further call while interRetryCounter is 1 starts the whole interval again.
        timeSinceLastAd -= 10;
    } else if (interRetryCounter == 1) {
        timeSinceLastAd = 0;
        canShowAd = false;
    }
}
