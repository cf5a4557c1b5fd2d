// The puppy controller's time-up, game over and the offers a rewarded ad buys (more time, the
// skip, the hint), with the chapter's wrapper over the ad layer's rewarded ads.

#include <utility>

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "core/CoinsManager.h"
#include "core/CountDownTimer.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "frontend/LevelCompleteManager.h"
#include "services/AdManager_Intersititial.h"

using VC = VariableConstants;

namespace {
SoundsManager_Puppy* Sounds() { return SoundsManager_Puppy::Instance(); }

void Click() {
    if (auto* sounds = Sounds()) sounds->PlayClickSound();
}

void ChapterSources(bool paused) {
    if (auto* sounds = Sounds()) sounds->SetValume(paused);
}

void PauseCountdown() {
    if (auto* timer = CountDownTimer::Instance()) timer->PauseTimer();
}

void ResumeCountdown() {
    if (auto* timer = CountDownTimer::Instance()) timer->PlayTimer();
}

void SetInteractable(const wm::Ref<wm::GameObject>& object, bool on) {
    if (auto* button = object ? object->GetComponent<wm::Button>() : nullptr) button->SetInteractable(on);
}
}  // namespace

// ---- time-up and game over ------------------------------------------------------------------------

void DogLevelManager::OnGameOver() {
    auto* refs = Refs();
    if (!refs) return;
    VC::IS_LEVEL_FAILED = true;
    refs->gameOverCounter += 1;
    SetShown(refs->msgCanvas, true);
    if (auto* sounds = Sounds()) sounds->StopClockSound();
    isPaused = true;
    ChapterSources(true);
    if (refs->is_current_level_completed) return;
    if (refs->moreTimeCounter != 0) return OnGameOver2();
    CloseAllDialogs();
    FreezeDog(true);
    SetShown(refs->times_up_dialog, true);
    SetShown(refs->msgCanvas, true);
}

void DogLevelManager::OnGameOver2() {
    auto* refs = Refs();
    refs->isGameOvered = true;
    CloseAllDialogs();
    if (auto* sounds = Sounds()) sounds->SetValume(false);
    refs->gameOverCounter += 1;
    SetShown(refs->game_over_dialog, true);
    SetShown(refs->msgCanvas, true);
    if (auto* sounds = Sounds()) sounds->PlayGameOverSound();
    SetInteractable(refs->btn_skip, true);
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::FAILED);
    if (auto* sounds = Sounds(); sounds && sounds->bgSound) sounds->bgSound->Stop();
    if (refs->gameOverCounter % 2 == 0) ShowAdmobIneterstitial();
}

void DogLevelManager::ShowAdmobIneterstitial() {
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
}

// ---- more time ----------------------------------------------------------------------------------------

void DogLevelManager::MoreTimeAd() {
    auto* refs = Refs();
    AdManager_Intersititial::IsGettingTime = true;
    wm::Ref<DogLevelManager> self(this);
    ShowRewardedAd([self] { if (self) self->ShowRewardDialog(); },
                   [self, refs] {
                       if (!self) return;
                       refs->isGettingMoreTime = false;
                       self->OnGameOver2();
                   });
}

void DogLevelManager::TimesUp_D_Yes() {
    auto* refs = Refs();
    Click();
    refs->isGettingMoreTime = true;
    SetShown(refs->times_up_dialog, false);
    MoreTimeAd();
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::EXTRA_TIME);
}

void DogLevelManager::TimesUp_D_No() {
    auto* refs = Refs();
    Click();
    SetShown(refs->times_up_dialog, false);
    SetShown(refs->msgCanvas, false);
    OnGameOver2();
}

void DogLevelManager::Onreward_D_Okay() {
    auto* refs = Refs();
    CloseAllDialogs();
    SetShown(refs->msgCanvas, false);
    if (std::exchange(refs->isGettingMoreTime, false)) GiveMoreTime();
}

void DogLevelManager::GiveMoreTime() {
    auto* refs = Refs();
    SetShown(refs->times_up_dialog, false);
    SetShown(refs->msgCanvas, false);
    if (auto* timer = CountDownTimer::Instance()) timer->StartTimer(VC::TIMER_BONUS);
    isPaused = false;
    FreezeDog(false);
    ChapterSources(false);
}

// ---- the skip -----------------------------------------------------------------------------------------

void DogLevelManager::OnGameOverDSkip() { SetShown(Refs()->skip_dialog, true); }

void DogLevelManager::Skip_D_No() { SetShown(Refs()->skip_dialog, false); }

void DogLevelManager::Skip_D_Yes() {
    auto* refs = Refs();
    SetShown(refs->skip_dialog, false);
    VC::is_unlocking_next_level = true;
    wm::Ref<DogLevelManager> self(this);
    ShowRewardedAd([self] { if (self) self->SkipRewarded(); },
                   [self, refs] {
                       if (!self) return;
                       VC::is_unlocking_next_level = false;
                       if (VC::IS_LEVEL_FAILED) return self->OnGameOver2();
                       SetShown(refs->msgCanvas, self->isPaused);
                       SetShown(refs->pause_dialog, self->isPaused);
                   });
}

void DogLevelManager::SkipRewarded() {
    auto* refs = Refs();
    VC::is_unlocking_next_level = false;
    CloseAllDialogs();
    // Written before the completion runs, which then writes the same value.
    if (VC::current_level_id >= refs->MaxCompletedLevel)
        wm::PlayerPrefs::SetInt(VC::COMPLETED_LEVEL_PUPPY, VC::current_level_id + 1);
    SetShown(refs->complete_dialog, false);
    VC::IS_SHOW_SKIP_LEVEL = true;
    CompleteLevel();
}

// ---- the hint -----------------------------------------------------------------------------------------

void DogLevelManager::OnHintClick() {
    auto* refs = Refs();
    isPaused = true;
    Click();
    PauseCountdown();
    ChapterSources(true);
    SetShown(refs->msgCanvas, true);
    SetShown(refs->hint_dialog, true);
}

void DogLevelManager::Hint_D_Yes() {
    auto* refs = Refs();
    Click();
    SetShown(refs->msgCanvas, false);
    SetShown(refs->hint_dialog, false);
    wm::Ref<DogLevelManager> self(this);
    ShowRewardedAd(
        [self, refs] {
            if (!self) return;
            SetShown(refs->hintButton, false);
            SetShown(refs->footSteps, true);
            self->Resume();
        },
        [self] {
            if (!self) return;
            self->Resume();
            auto* coins = self->coins_manager ? self->coins_manager->GetComponent<CoinsManager>() : nullptr;
            if (coins) SetInteractable(coins->btn_2x_coins, true);
        });
}

void DogLevelManager::Hint_D_No() {
    auto* refs = Refs();
    Click();
    SetShown(refs->msgCanvas, false);
    SetShown(refs->hint_dialog, false);
    Resume();
}

void DogLevelManager::Resume() {
    isPaused = false;
    ResumeCountdown();
    ChapterSources(false);
}

// ---- the retry of a failed more-time ad --------------------------------------------------------------

void DogLevelManager::ShowRetryAdDialog() {
    auto* refs = Refs();
    SetShown(refs->msgCanvas, true);
    if (!refs->isGettingMoreTime) CloseAllDialogs();
    SetShown(refs->retry_dialog, true);
}

void DogLevelManager::OnAdLoadToFailed() {
    auto* refs = Refs();
    if (!refs->isGettingMoreTime) {
        CloseAllDialogs();
        SetShown(refs->msgCanvas, true);
        SetShown(refs->network_dialog, true);
        return;
    }
    ShowRetryAdDialog();
    refs->isGettingMoreTime = false;
}

void DogLevelManager::Retry_D_Yes() {
    auto* refs = Refs();
    Click();
    refs->isGettingMoreTime = true;
    CloseAllDialogs();
    refs->isTryingToLoadAd = true;
    SetShown(refs->loading_dialog, true);
    MoreTimeAd();
}

void DogLevelManager::Retry_D_No() {
    Click();
    CloseAllDialogs();
    OnGameOver2();
}

void DogLevelManager::OnRetryLoadingFailed() {
    auto* refs = Refs();
    if (!refs->isTryingToLoadAd) return;
    HideLoadingDialog();
    auto* ads = AdManager_Intersititial::Instance();
    if (!ads) return OnGameOver2();
    refs->isGettingMoreTime = true;
    // An interstitial in place of the more-time ad: watched, the reward dialog gives the time.
    wm::Ref<DogLevelManager> self(this);
    ads->ShowRewardInterstitial([self, refs](bool shown) {
        if (!self) return;
        if (shown) return self->ShowRewardDialog();
        refs->isGettingMoreTime = false;
        self->OnGameOver2();
    });
}

void DogLevelManager::OnAdReward() {
    if (auto* refs = Refs()) refs->is_ad_giving_reward = true;
}

void DogLevelManager::ShowLoadingsDialog() { SetShown(Refs()->loading_dialog, true); }

void DogLevelManager::HideLoadingDialog() {
    auto* refs = Refs();
    refs->isTryingToLoadAd = false;
    SetShown(refs->msgCanvas, false);
    SetShown(refs->loading_dialog, false);
}

// ---- the rewarded-ad wrapper ----------------------------------------------------------------------------

void DogLevelManager::ShowRewardedAd(std::function<void()> onRewardGiven, std::function<void()> OnFailedToGiveReward) {
    auto* refs = Refs();
    if (!VC::IsNetworkAvailable()) {
        CloseAllDialogs();
        SetShown(refs->msgCanvas, true);
        SetShown(refs->network_dialog, true);
        return;
    }
    auto* ads = AdManager_Intersititial::Instance();
    if (!ads) {
        if (OnFailedToGiveReward) OnFailedToGiveReward();
        return;
    }
    wm::Ref<DogLevelManager> self(this);
    ads->ShowRewardedAd(
        [self] {
            ChapterSources(true);
            if (self) self->HideLoadingDialog();
        },
        [onRewardGiven, OnFailedToGiveReward](bool rewarded) {
            const auto& then = rewarded ? onRewardGiven : OnFailedToGiveReward;
            if (then) then();
        },
        [OnFailedToGiveReward](AdFailedType) {
            if (OnFailedToGiveReward) OnFailedToGiveReward();
        });
}

void DogLevelManager::ShowRewardDialog() {
    auto* refs = Refs();
    SetShown(refs->reward_dialog, true);
    SetShown(refs->msgCanvas, true);
}

void DogLevelManager::HideRewardDialog() {
    auto* refs = Refs();
    SetShown(refs->reward_dialog, false);
    SetShown(refs->msgCanvas, false);
}

void DogLevelManager::ShowAdOrRate() {
    if (VC::IsNetworkAvailable()) {
        VC::isGivingRewardfromInterstitialAd = false;
        ShowAdmobIneterstitial();
    } else if (auto* screen = LevelCompleteManager::Instance()) {
        SetShown(screen->btn_next, true);
    }
}
