// The puppy controller's time-up, game over and the offers a rewarded ad buys (more time, the
// skip, the hint), with the chapter's wrapper over the ad layer's rewarded ads.

#include <utility>

#include "chapters/common/ChapterFlow.ipp"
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

// True while the hint holds the level, false when play or the game-over dialog needs the chapter's
// sources back.
void ChapterSources(bool paused) {
    if (auto* sounds = Sounds()) sounds->SetValume(paused);
}

void PauseCountdown() {
    if (auto* timer = CountDownTimer::Instance()) timer->PauseTimer();
}

void ResumeCountdown() {
    if (auto* timer = CountDownTimer::Instance()) timer->PlayTimer();
}

// An empty reference or an object without a button is passed over.
void SetInteractable(const wm::Ref<wm::GameObject>& object, bool on) {
    if (auto* button = object ? object->GetComponent<wm::Button>() : nullptr) button->SetInteractable(on);
}
}  // namespace

// ---- time-up and game over ------------------------------------------------------------------------

void DogLevelManager::OnGameOver() {
    // The machine reads its dialogs through Held(), which dereferences the holder, so a time-up
    // without one must stop here.
    if (Refs()) ChapterFlow::OnGameOver();
}

// The ad layer is told the rewarded ad buys time.
void DogLevelManager::TimesUp_D_Yes() {
    // Set before the machine's call, so an ad request made inside it already finds the flag.
    AdManager_Intersititial::IsGettingTime = true;
    OnMoreTimeClickYes();
}

// Stops both dogs: FreezeActors acts on the walking one, PauseAllAnimations on the separate eating
// model. OnMoreTimeGiven releases the same two, so a change to one needs its match in the other.
void DogLevelManager::OnTimeOut() {
    FreezeActors(true);
    PauseAllAnimations();
}

void DogLevelManager::OnMoreTimeGiven() {
    FreezeActors(false);
    PlayAllAnimations();
}

void DogLevelManager::OnGameOverSounds() { ChapterSources(false); }

void DogLevelManager::ShowAdmobIneterstitial() {
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
}

// ---- the skip -----------------------------------------------------------------------------------------

void DogLevelManager::OnGameOverDSkip() { SetShown(Refs()->skip_dialog, true); }

void DogLevelManager::Skip_D_No() { SetShown(Refs()->skip_dialog, false); }

// Closes the offer and asks for a rewarded ad. Watched, it goes to SkipRewarded; failed, it puts
// the player back where the offer was opened.
void DogLevelManager::Skip_D_Yes() {
    auto* refs = Refs();
    SetShown(refs->skip_dialog, false);
    // Marks the running ad as buying a level; both outcomes clear it, so a later ad does not
    // inherit it.
    VC::is_unlocking_next_level = true;
    wm::Ref<DogLevelManager> self(this);
    ShowRewardedAd([self] { if (self) self->SkipRewarded(); },
                   [self, refs] {
                       // Tested before `refs` is touched, since that is a plain pointer into the
                       // scene the controller belongs to.
                       if (!self) return;
                       VC::is_unlocking_next_level = false;
                       // A failed level has nothing to go back to, so the game-over dialog
                       // returns. Otherwise isPaused decides: opened from pause, the pause dialog
                       // comes back; opened during play, the canvas and the dialog stay hidden.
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
    // The holder's MaxCompletedLevel is left alone above, so the test in CompleteLevel still
    // passes. With level 3 and a maximum of 3, the preference gets 4 here, then CompleteLevel
    // raises the holder to 4 and writes 4 again.
    SetShown(refs->complete_dialog, false);
    // Must be set before CompleteLevel: it lets the completion run although the level is paused,
    // and shortens the wait for the screen to 0.2 seconds.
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

// Closing the offer does not restart play. The level stays held while the ad runs, and both
// outcomes end in Resume, so a failed ad can't leave the countdown stopped.
void DogLevelManager::Hint_D_Yes() {
    auto* refs = Refs();
    Click();
    SetShown(refs->msgCanvas, false);
    SetShown(refs->hint_dialog, false);
    wm::Ref<DogLevelManager> self(this);
    ShowRewardedAd(
        [self, refs] {
            if (!self) return;
            // The hint is bought once: its button goes away as the footsteps appear.
            SetShown(refs->hintButton, false);
            SetShown(refs->footSteps, true);
            self->Resume();
        },
        [self] {
            if (!self) return;
            self->Resume();
            auto* coins = self->coins_manager ? self->coins_manager->GetComponent<CoinsManager>() : nullptr;
            // After a failed ad the double-coins button is made pressable again.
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

// Undoes what OnHintClick stopped, in its three parts: the paused flag, the countdown and the
// chapter's sources.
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

// Chooses by what the ad was for: a failed more-time ad offers a retry, any other ad ends at the
// network dialog.
void DogLevelManager::OnAdLoadToFailed() {
    auto* refs = Refs();
    if (!refs->isGettingMoreTime) {
        CloseAllDialogs();
        SetShown(refs->msgCanvas, true);
        SetShown(refs->network_dialog, true);
        return;
    }
    ShowRetryAdDialog();
    // Cleared last, because ShowRetryAdDialog reads it to decide whether to close the other
    // dialogs.
    refs->isGettingMoreTime = false;
}

// Starts the more-time request afresh. The flags are set before ExtraTimeAd so that a failure is
// handled as a more-time failure, and the loading dialog is shown after CloseAllDialogs, which
// would otherwise take it down.
void DogLevelManager::Retry_D_Yes() {
    auto* refs = Refs();
    Click();
    refs->isGettingMoreTime = true;
    CloseAllDialogs();
    refs->isTryingToLoadAd = true;
    SetShown(refs->loading_dialog, true);
    AdManager_Intersititial::IsGettingTime = true;
    ExtraTimeAd();
}

// Declining the retry gives up the extra time, so the game-over dialog follows.
void DogLevelManager::Retry_D_No() {
    Click();
    CloseAllDialogs();
    OnGameOver2();
}

void DogLevelManager::OnRetryLoadingFailed() {
    auto* refs = Refs();
    // A failure that arrives when no load is being tried is ignored, so it can't open a dialog
    // over play.
    if (!refs->isTryingToLoadAd) return;
    HideLoadingDialog();
    auto* ads = AdManager_Intersititial::Instance();
    // Without the ad layer there is no substitute to offer, and the level ends.
    if (!ads) return OnGameOver2();
    refs->isGettingMoreTime = true;
    // An interstitial in place of the more-time ad: watched, the reward dialog gives the time.
    wm::Ref<DogLevelManager> self(this);
    ads->ShowRewardInterstitial([self, refs](bool shown) {
        if (!self) return;
        if (shown) return self->ShowRewardDialog();
        // With nothing shown, the request for time is over; the flag is dropped so later ad
        // failures are not taken for more-time ones.
        refs->isGettingMoreTime = false;
        self->OnGameOver2();
    });
}

void DogLevelManager::OnAdReward() {
    if (auto* refs = Refs()) refs->is_ad_giving_reward = true;
}

// ---- the level machine's, over the holder ----------------------------------------------------------

References& DogLevelManager::Held() const { return *Refs(); }

// The list is filled by position, so its order must follow the fields of FlowDialogs; a swapped
// pair would make the machine open the wrong dialog.
chapter_flow::FlowDialogs DogLevelManager::Dialogs() const {
    References& refs = Held();
    return {refs.msgCanvas,    refs.times_up_dialog, refs.game_over_dialog, refs.reward_dialog,
            refs.pause_dialog, refs.network_dialog,  refs.loading_dialog};
}

// The level-complete screen calls this back. Online it shows an interstitial, first marked as
// giving no reward; offline there is no ad to wait for, so the next button is shown at once.
void DogLevelManager::ShowAdOrRate() {
    if (VC::IsNetworkAvailable()) {
        VC::isGivingRewardfromInterstitialAd = false;
        ShowAdmobIneterstitial();
    } else if (auto* screen = LevelCompleteManager::Instance()) {
        SetShown(screen->btn_next, true);
    }
}

// The machine's operations the puppy runs, made here for the chapter's other sources.
template void ChapterFlow<DogLevelManager>::OnGameOver();
// The template bodies come from ChapterFlow.ipp, included above. A source that calls a machine
// operation without including it links against these lines, so an operation newly used that way
// needs its own line here.
template void ChapterFlow<DogLevelManager>::OnGameOver2();
template void ChapterFlow<DogLevelManager>::OnMoreTimeClickYes();
template void ChapterFlow<DogLevelManager>::OnMoreTimeClickNo();
template void ChapterFlow<DogLevelManager>::OnRewardButtonOK();
template void ChapterFlow<DogLevelManager>::GiveMoreTime();
template void ChapterFlow<DogLevelManager>::ExtraTimeAd();
template void ChapterFlow<DogLevelManager>::ShowRewardedAd(std::function<void()>, std::function<void()>);
template void ChapterFlow<DogLevelManager>::ShowRewardDialog();
template void ChapterFlow<DogLevelManager>::HideRewardDialog();
template void ChapterFlow<DogLevelManager>::ShowLoadingsDialog();
template void ChapterFlow<DogLevelManager>::HideLoadingDialog();
template void ChapterFlow<DogLevelManager>::OnButtonPause();
template void ChapterFlow<DogLevelManager>::OnButtonResume();
template void ChapterFlow<DogLevelManager>::OnStoreButtonClick();
template void ChapterFlow<DogLevelManager>::OnStoreRewardButtonClick();
template void ChapterFlow<DogLevelManager>::OnCloseStore();
template void ChapterFlow<DogLevelManager>::OncurrencyPoped();
template void ChapterFlow<DogLevelManager>::BindMethods(wm::MethodTable&);
