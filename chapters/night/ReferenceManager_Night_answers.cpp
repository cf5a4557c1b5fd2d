// The menu-played hospital's answers to the dialog hub (one switch over its callbacks), pause
// and resume, and the offers paid with a rewarded ad, each given what its reward and its
// failure do.

#include "chapters/common/HubChapter.h"
#include "chapters/hospital/MsgArrayHospital.h"
#include "chapters/night/ReferenceManager_Night.h"
#include "core/CountDownTimer.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {
using VC = VariableConstants;
using CT = DialogUtils::CallbackType;

// The timer and sound singletons are looked up at each call and may be absent, so the helpers here
// do nothing when there is no instance.
void ResumeTimer() {
    if (auto* timer = CountDownTimer::Instance()) timer->PlayTimer();
}

void ResumeSounds() {
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayAllSounds();
}
}  // namespace

// Turns a button or event of the dialog hub into a step of the level. The switch has no default,
// so a compiler can warn when a new callback type is left out.
void ReferenceManager_Night::OnDialogUtilsCallback(CT type) {
    switch (type) {
        case CT::Type_Positive_B_Click: return OnPositiveButton();
        case CT::Type_Level_Complete: return hub_chapter::ShowCompletionQuote();
        // Remembered until the next positive button, where OnPositiveButton then resumes the
        // running timer instead of starting the level's time afresh.
        case CT::Type_On_Error: wasError = true; return;
        case CT::Type_Set_Message: return MsgArrayHospital::ShowStep(currentTaskMsg.get(), currentLevel, DialogUtils::Msg_Id);
        case CT::Type_Complete_B_Next: return OnNext();
        case CT::Type_Complete_B_Retry: return OnRetry();
        case CT::Type_Complete_B_Home:
        case CT::Type_B_Exit: return OnLevelExit();
        case CT::Type_Hint_Dialog_B_Yes: return OpenApp();
        case CT::Type_Close_Chating:
            // OnChatDialogComplete reads this flag in the kid's checkup level: when it is already
            // set, no second, delayed close of the step is queued.
            chating_done = true;
            return OnInstructionComplete();
        case CT::Type_Unlock_B_Yes: return OnLevelUnlocking();
        case CT::Type_B_Resume: return OnLevelResume();
        case CT::Type_Rating: return OnRatingStart();
        case CT::Type_Close_B_Hint: return OnCloseRateDialog();
        case CT::Type_Close_B_Network: return OnNetworkDialogClosed();
        case CT::Type_Close_B_Moretime_Dialog:
            // Closing the dialog counts as a refusal only while extra time or an unlock is
            // pending; otherwise the click is ignored. Both flags are cleared before the game
            // over, so a repeated close does nothing.
            if (!isGettingMoreTime && !VC::is_unlocking_next_level) return;
            isGettingMoreTime = false;
            VC::is_unlocking_next_level = false;
            return OnGameOver2();
        case CT::Type_Hide_Loading_Dialog: isTryingToLoadAd = false; return;
        case CT::Type_Retry_Ad_B_Yes:
            isTryingToLoadAd = true;
            isGettingMoreTime = true;
            return ExtraTimeAd();
        case CT::Type_Retry_Ad_B_No:
        case CT::Type_More_Time_B_No: return OnGameOver2();
        case CT::Type_More_Time_B_Yes:
            isGettingMoreTime = true;
            return ExtraTimeAd();
        case CT::Type_Give_Moretime:
            // Cleared first, so that a later close of the dialog is not taken as a refusal of the
            // time just granted.
            isGettingMoreTime = false;
            isPaused = false;
            PauseKidAnim(true);
            return ResumeSounds();
        case CT::Type_B_Pasue: return OnPaused();
        case CT::Type_Close_B_Rating:
        case CT::Type_Retry_Loading_Ad: return;
    }
}

void ReferenceManager_Night::OnSoundClick() {
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayClickSound2();
}

void ReferenceManager_Night::PlayTikTokSound() {
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayClockSound();
}

// ---- pause and resume ---------------------------------------------------------------------------------

void ReferenceManager_Night::OnPaused() {
    // The flag and the kid's animator stop on every pause, but the sounds stop only when the hub
    // itself reports that it is paused.
    isPaused = true;
    PauseKidAnim(false);
    if (auto* hub = DialogUtils::Instance(); hub && hub->isPaused) PauseAllSounds();
}

// Takes back what OnPaused did, and also restarts the timer and the background sound.
void ReferenceManager_Night::OnLevelResume() {
    isPaused = false;
    PauseKidAnim(true);
    ResumeTimer();
    if (auto* sounds = SoundManager_Hospital::Instance()) {
        sounds->PlayBGSound();
        sounds->PlayAllSounds();
    }
}

void ReferenceManager_Night::PauseAllSounds() {
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PauseAllSounds();
}

void ReferenceManager_Night::PauseKidAnim(bool val) {
    if (!active_kid) return;
    if (auto* animator = active_kid->GetComponent<wm::Animator>()) animator->SetEnabled(val);
}

// ---- the paid offers -------------------------------------------------------------------------------------

// Unlocking the level for an ad counts it completed and goes straight on to the next one.
void ReferenceManager_Night::OnLevelUnlocking() {
    // Marks the unlock as pending. The reward, the failure and the dialog's close button each
    // clear this flag before acting, so whichever comes first decides and a late ad callback finds
    // it false and returns.
    VC::is_unlocking_next_level = true;
    wm::Ref<ReferenceManager_Night> self(this);
    ShowRewardedAd(
        [self] {
            if (!self || !std::exchange(VC::is_unlocking_next_level, false)) return;
            if (auto* hub = DialogUtils::Instance()) hub->HideAllDialogs(true);
            // Progress only grows. With position 5 unlocked and a maximum of 3, the maximum
            // becomes 6 and is saved; with a maximum of 8 nothing is written. This has to precede
            // OnNext, which raises current_level_id itself.
            if (VC::current_level_id >= MaxCompletedLevel) {
                MaxCompletedLevel = VC::current_level_id + 1;
                wm::PlayerPrefs::SetInt(kCompletedLevelKey, MaxCompletedLevel);
            }
            self->OnNext();
        },
        [self] {
            if (!self || !std::exchange(VC::is_unlocking_next_level, false)) return;
            self->OnGameOver2();
        });
}

void ReferenceManager_Night::OnRatingStart() {
    // OnLevelComplete asks for a rating only while hasRated is 0.
    hub_chapter::RateUs(hasRated);
}
