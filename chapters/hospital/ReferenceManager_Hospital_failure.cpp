// The hospital's answers to the dialog hub (one switch over its callbacks), its part in pause
// and resume, the time-up, the offers paid with an ad and the network dialog's close.

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/common/HubChapter.h"
#include "chapters/hospital/MsgArrayHospital.h"
#include "core/CountDownTimer.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
using VC = VariableConstants;
using CT = DialogUtils::CallbackType;

}  // namespace

void ReferenceManager_Hospital::BindFailureMethods(wm::MethodTable& t) {
    t.Add("OnSoundClick", &ReferenceManager_Hospital::OnSoundClick);
    t.Add("PlayTikTokSound", &ReferenceManager_Hospital::PlayTikTokSound);
    t.Add("OncurrencyPoped", &ReferenceManager_Hospital::OncurrencyPoped);
    t.Add("OnCloseNetworkDialog", &ReferenceManager_Hospital::OnCloseNetworkDialog);
    t.Add("OnCloseMoreTime", &ReferenceManager_Hospital::OnCloseMoreTime);
    t.Add("OnRatingStart", &ReferenceManager_Hospital::OnRatingStart);
}

// There is no default case, so a callback type added later does nothing here, and a compiler that
// checks switches over enums can point it out. Cases leave by return, so nothing may be put after
// the switch in the hope of running for them.
void ReferenceManager_Hospital::OnDialogUtilsCallback(CT type) {
    auto* hub = DialogUtils::Instance();
    switch (type) {
        case CT::Type_Positive_B_Click: return OnLevelStart();
        case CT::Type_Level_Complete: return hub_chapter::ShowCompletionQuote();
        // Kept for the next OnPositiveButton, which then lets the countdown go on instead of
        // starting it afresh.
        case CT::Type_On_Error: wasError = true; return;
        // The step number travels in the static Msg_Id and not with the callback, so it has to be
        // set before the hub calls.
        case CT::Type_Set_Message: return MsgArrayHospital::ShowStep(currentTaskMsg.get(), currentLevel, DialogUtils::Msg_Id);
        case CT::Type_Complete_B_Next: return StartNextLevel();
        case CT::Type_Complete_B_Retry: return onCompleteRetry();
        case CT::Type_Complete_B_Home:
        case CT::Type_B_Exit: return onCompleteHome();
        case CT::Type_Hint_Dialog_B_Yes: return OpenApp();
        case CT::Type_Close_Chating:
            // Set before the step completes, so that whatever the completion sets off already
            // finds it true; OnChatDialogComplete reads and clears it at the kid's checkup.
            chating_done = true;
            return ChapterFlow::OnInstructionComplete();
        case CT::Type_Unlock_B_Yes: return OnButtonUnlockLevelYes();
        case CT::Type_B_Resume:
            // Copied before the resume so that the code behind it sees the hub's current choice.
            // Without a hub it falls back to true.
            showPauseDialog = !hub || hub->showPauseDialog;
            return OnLevelResume();
        case CT::Type_Rating: return OnRatingStart();
        case CT::Type_Close_B_Hint: return OnCloseRateDialog();
        case CT::Type_Close_B_Network: return OnCloseNetworkDialog();
        case CT::Type_Close_B_Moretime_Dialog: return OnCloseMoreTime();
        // Turning down the retry ad and turning down more time end the same way, in the final game
        // over.
        case CT::Type_Retry_Ad_B_No:
        case CT::Type_More_Time_B_No: return OnGameOver2();
        case CT::Type_More_Time_B_Yes: return OnMoreTimeClickYes();
        case CT::Type_Give_Moretime: return OnGiveMoreTime();
        case CT::Type_B_Pasue:
            showPauseDialog = !hub || hub->showPauseDialog;
            return OnPaused();
        // These need nothing from the hospital; they are listed so that their lack of effect is
        // explicit.
        case CT::Type_Close_B_Rating:
        case CT::Type_Hide_Loading_Dialog:
        case CT::Type_Retry_Loading_Ad:
        case CT::Type_Retry_Ad_B_Yes: return;
    }
}

void ReferenceManager_Hospital::OnSoundClick() {
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayClickSound2();
}

void ReferenceManager_Hospital::PlayTikTokSound() {
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayClockSound();
}

// The start covers the controls and completion brings them back on any level; other statuses
// change nothing. What follows is for the syrup level alone, where the drops started by
// OnHandEvent are stopped and the baby's mood changes before the step completes.
void ReferenceManager_Hospital::OnProgressResponse(ProgressUtils::Progress_Status status) {
    using PS = ProgressUtils::Progress_Status;
    if (status == PS::PROGRESS_START) return CoverControls();
    if (status != PS::PROGRESS_COMPLETE) return;
    ShowCFCanvas();
    if (currentLevel != VC::LEVEL_HOSPITAL_DROPS_BABY) return;
    // The syrup at the cradle is given.
    if (drop_particles)
        if (auto* particles = drop_particles->GetComponent<wm::ParticleSystem>()) particles->Stop();
    if (auto* look = Look()) look->SetEnabled(true);
    SetAnimatorBool(baby, "isHappy", true);
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayBabyHappySound();
    ChapterFlow::OnInstructionComplete();
}

void ReferenceManager_Hospital::OncurrencyPoped() {
    auto* hub = DialogUtils::Instance();
    if (!hub) return;
    // Cleared before the pause, because the Type_B_Pasue case copies this flag; the game then
    // stops without asking for the pause dialog.
    hub->showPauseDialog = false;
    hub->OnButtonPause();
}

// ---- pause and resume ---------------------------------------------------------------------------------

void ReferenceManager_Hospital::OnPaused() { OnButtonPause(); }

void ReferenceManager_Hospital::OnLevelResume() { OnButtonResume(); }

void ReferenceManager_Hospital::PauseAllSounds() {
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PauseAllSounds();
}

// The kid is paused with the others here, but PlayAllAnimations starts him again under a condition
// of his own.
void ReferenceManager_Hospital::PauseAllAnimations() {
    for (auto* actor : {&car1, &nurse, &doctor, &receptionist, &active_kid})
        if (auto* animator = AnimatorOf(*actor)) animator->SetEnabled(false);
}

void ReferenceManager_Hospital::PlayAllAnimations() {
    for (auto* actor : {&car1, &nurse, &doctor, &receptionist})
        if (auto* animator = AnimatorOf(*actor)) animator->SetEnabled(true);
    // The kid moves again only if the game isn't paused, so a caller that wants him moving must
    // clear isPaused first.
    if (auto* animator = AnimatorOf(active_kid); animator && !isPaused) animator->SetEnabled(true);
}

void ReferenceManager_Hospital::OnGiveMoreTime() {
    // The hub has restarted the countdown at the bonus time.
    isGettingMoreTime = false;
    // Has to come before PlayAllAnimations: with isPaused still true the kid would stay frozen
    // while the others moved.
    isPaused = false;
    if (auto* animator = AnimatorOf(car1)) animator->SetEnabled(true);
    PlayAllAnimations();
    PlayAllSoundss();
}

// ---- dialogs' closes ------------------------------------------------------------------------------------

void ReferenceManager_Hospital::OnCloseNetworkDialog() {
    // Next met no network: the advance it owes runs now, or shows the dialog again.
    if (std::exchange(advanceWaitsNetwork_, false)) return StartNextLevel();
    // Closing the dialog while more time was being fetched means the offer came to nothing, so the
    // game over follows. The flag is cleared first, so a second close can't end the game again by
    // this path.
    if (isGettingMoreTime) {
        isGettingMoreTime = false;
        return OnGameOver2();
    }
    // After a game over the countdown and the sounds must stay stopped, so closing the dialog
    // resumes nothing.
    if (isGameOvered) return;
    isPaused = false;
    if (auto* timer = CountDownTimer::Instance()) timer->PlayTimer();
    PlayAllSoundss();
}

void ReferenceManager_Hospital::OnCloseMoreTime() {
    // The close counts only while more time or a level unlock is under way. Both flags are cleared
    // before the game over, so a repeated close returns here.
    if (!isGettingMoreTime && !VC::is_unlocking_next_level) return;
    isGettingMoreTime = false;
    VC::is_unlocking_next_level = false;
    OnGameOver2();
}

void ReferenceManager_Hospital::OnRatingStart() {
    hub_chapter::RateUs(hasRated);
}
