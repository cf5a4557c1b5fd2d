// The supermarket's answers to the dialog hub (one switch over its callbacks), its part in
// pause and resume, and the network dialog's close.

#include <utility>

#include "chapters/house/MsgArray.h"
#include "chapters/shopping/MsgArrayMarket.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/CountDownTimer.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {
using VC = VariableConstants;
using CT = DialogUtils::CallbackType;
constexpr int kOwnQuotes = 3;               // levels 0 to 2 have the quote of their own index
constexpr int kFirstRandomQuote = 3, kQuotesEnd = 20;

// The completion text of `level` from the house's quotes: its own for the first levels, else any.
void SetCompleteQuote(int level) {
    auto* quotes = MsgArray::Instance();
    auto* hub = DialogUtils::Instance();
    if (!quotes || !hub || !hub->msgTxt_complete) return;
    const int quote = level >= 0 && level < kOwnQuotes ? level : wm::Random::Range(kFirstRandomQuote, kQuotesEnd);
    if (quote < static_cast<int>(quotes->level_complete_msgs.size()))
        hub->msgTxt_complete->text = quotes->level_complete_msgs[static_cast<size_t>(quote)];
}
}  // namespace

void ReferenceManager_Shoping::OnDialogUtilsCallback(CT type) {
    auto* hub = DialogUtils::Instance();
    auto* sounds = SoundManager_Shoping::Instance();
    switch (type) {
        case CT::Type_Positive_B_Click: return OnLevelStart();
        case CT::Type_Level_Complete: return SetCompleteQuote(currentLevel);
        case CT::Type_On_Error:
            if (sounds && !sounds->isMuted && fpsPlayer)
                sounds->PlaySoundAtpostion(fpsPlayer->transform(), sounds->ClipAt(SoundManager_Shoping::kErrorClip),
                                           kErrorVolume, false);
            wasError = true;
            return;
        case CT::Type_Set_Message: return ShowStepText(DialogUtils::Msg_Id);
        case CT::Type_Complete_B_Next:
            if (sounds) sounds->PlayBGSound();
            return StartNextLevel();
        case CT::Type_Complete_B_Retry: return onCompleteRetry();
        case CT::Type_Complete_B_Home:
        case CT::Type_B_Exit: return onCompleteHome();
        case CT::Type_Hint_Dialog_B_Yes: return OpenApp();
        case CT::Type_Close_Chating: return OnCloseChating();
        case CT::Type_Unlock_B_Yes: return OnButtonUnlockLevelYes();
        case CT::Type_B_Resume: return OnLevelResume();
        case CT::Type_Close_B_Hint: return OnCloseRateDialog();
        case CT::Type_Close_B_Network: return OnCloseNetworkDialog();
        case CT::Type_Retry_Ad_B_No:
        case CT::Type_More_Time_B_No: return OnGameOver2();
        case CT::Type_More_Time_B_Yes: return OnMoreTimeClickYes();
        case CT::Type_B_Pasue:
            showPauseDialog = !hub || hub->showPauseDialog;
            return OnButtonPause();
        case CT::Type_Give_Moretime:
            isGettingMoreTime = false;
            isPaused = false;
            return PlayAllSoundss();
        case CT::Type_Rating:
        case CT::Type_Close_B_Moretime_Dialog:
        case CT::Type_Close_B_Rating:
        case CT::Type_Hide_Loading_Dialog:
        case CT::Type_Retry_Loading_Ad:
        case CT::Type_Retry_Ad_B_Yes: return;
    }
}

void ReferenceManager_Shoping::OnCloseChating() {
    // The kids' room's second trigger takes over; the first is armed afresh.
    SetShown(mom_kidsroom_collider2, true);
    SetShown(mom_kidsroom_collider1, false);
    SetShown(mom_kidsroom_collider1, true);
    chating_done = true;
    OnInstructionComplete();
}

void ReferenceManager_Shoping::ShowStepText(int id) {
    auto* texts = MsgArrayMarket::Instance();
    if (!texts || !currentTaskMsg) return;
    if (const std::string* text = texts->StepText(currentLevel, id)) currentTaskMsg->text = *text;
}

void ReferenceManager_Shoping::OnSoundClick() {
    if (auto* sounds = SoundManager_Shoping::Instance()) sounds->PlayClickSound2();
}

void ReferenceManager_Shoping::PlayTikTokSound() {
    if (auto* sounds = SoundManager_Shoping::Instance()) sounds->PlayClockSound();
}

void ReferenceManager_Shoping::OnLevelResume() {
    // Every resume here passes the interstitial's pacing, the silent ones too.
    showPauseDialog = true;
    OnButtonResume();
}

void ReferenceManager_Shoping::PauseAllSounds() {
    if (auto* sounds = SoundManager_Shoping::Instance()) sounds->PauseAllSounds();
}

void ReferenceManager_Shoping::OnCloseNetworkDialog() {
    // The plan's advance met no network: it is tried again now, or shows the dialog again.
    if (std::exchange(advanceWaitsNetwork_, false)) return StartNextLevel();
    if (isGettingMoreTime) {
        isGettingMoreTime = false;
        return OnGameOver2();
    }
    if (DialogUtils::isGameOvered) return;
    isPaused = false;
    if (auto* timer = CountDownTimer::Instance()) timer->PlayTimer();
    PlayAllSoundss();
}
