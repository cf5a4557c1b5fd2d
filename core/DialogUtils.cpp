/*
 * Adds sound, pause, skip, retry and more-games handling to the shared hub. Handlers update panels
 * and flags and report through StartCallback, while sound and more-games choices go straight to
 * ChapterSounds and FrontendCalls. checkTaskItem and showPauseDialog are one-time switches:
 * cleared for a single SetMessage or OnButtonPause, they are set back to true by that call.
 */
#include "core/DialogUtils.h"

#include "core/AdService.h"
#include "core/ChapterSounds.h"
#include "core/CountDownTimer.h"
#include "core/FrontendCalls.h"
#include "core/RunningChapter.h"
#include "core/VariableConstants.h"
#include "engine/core/StaticReset.h"
#include "engine/invoke/DelayedCalls.h"

WM_REGISTER_COMPONENT(DialogUtils)

namespace {
// Registering during static initialisation lets a static reset run Reset(); the constant exists
// only for that side effect.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("DialogUtils", [] { DialogUtils::Reset(); });
}  // namespace

void DialogUtils::BindMethods(wm::MethodTable& t) {
    t.Add("OnButtonHomeSound", &DialogUtils::OnButtonHomeSound);
    t.Add("OnButtonPause", &DialogUtils::OnButtonPause);
    t.Add("OnButtonResume", &DialogUtils::OnButtonResume);
    t.Add("HideLoadingsDialog", &DialogUtils::HideLoadingsDialog);
    t.Add("OnMoreGamesYes", &DialogUtils::OnMoreGamesYes);
    t.Add("OnMoreGamesNo", &DialogUtils::OnMoreGamesNo);
}

void DialogUtils::visit(wm::FieldVisitor& v) {
    DialogHub::visit(v);
    v.field("level_panel_iphone", level_panel_iphone);
    v.field("level_panel_ipad", level_panel_ipad);
    v.field("more_games_panel", more_games_panel);
    v.field("HomeMenu", HomeMenu);
    v.field("btnSound", btnSound);
    v.field("soundEnabledImage", soundEnabledImage);
    v.field("soundDisabledImage", soundDisabledImage);
}

void DialogUtils::Reset() {
    Msg_Id = 0;
    is_retrying = 0;
    isGameOvered = false;
    checkTaskItem = true;
}

void DialogUtils::ShowOtherKind(DT type) {
    if (type != DT::MORE_GAMES_D) return;
    Show(HomeMenu);
    Show(more_games_panel);
}

void DialogUtils::ShowPanel(DialogTypes::Panel_Type type) {
    Show(type == DialogTypes::Panel_Type::HOME_PANEL ? HomeMenu : LevelMenu);
    Show(MsgCanvas);
}

// Msg_Id is stored before the answer, which carries only its type, so a listener can read the id
// there. Clearing checkTaskItem during the callback skips the task report for that one message;
// ids below 1 skip it too.
void DialogUtils::SetMessage(int id) {
    Msg_Id = id;
    StartCallback(CT::Type_Set_Message);
    if (id >= 1 && checkTaskItem)
        FrontendCalls::SetTaskCompletedIncrementedly();
    checkTaskItem = true;
}

void DialogUtils::OnButtonHomeSound() {
    Click();
    // A stored 1 means on: pressing then saves 0, shows the disabled image and sets muted. Any
    // other value turns the sound on.
    const bool wasOn = VariableConstants::GetSoundValue() == 1;
    VariableConstants::SetSound(wasOn ? 0 : 1);
    SetSoundButtonSprite(wasOn ? 0 : 1);
    muted = wasOn;
    ChapterSounds::ApplyToEach(muted);  // heard at once in whichever chapter runs
}

void DialogUtils::SetSoundButtonSprite(int state) {
    if (btnSound) btnSound->sprite = state == 1 ? soundEnabledImage : soundDisabledImage;
}

void DialogUtils::OnButtonPause() {
    Click();
    isPaused = true;
    PauseCountdown();
    HideAllDialogs(false);
    if (showPauseDialog) {
        Show(MsgCanvas);
        Show(PauseMenu);
    }
    StartCallback(CT::Type_B_Pasue);
    showPauseDialog = true;
}

void DialogUtils::OnButtonResume() {
    Click();
    Hide(PauseMenu);
    Hide(MsgCanvas);
    StartCallback(CT::Type_B_Resume);
    showPauseDialog = true;
}

// After a game over the other dialogs are closed first, so the unlock dialog is left with only the
// game-over panel.
void DialogUtils::OnButtonGameOverSkip() {
    Click();
    if (isGameOvered) {
        HideAllDialogs(false);
        Show(gameOverPanel);
    }
    Show(unlock_level_dialog);
}

void DialogUtils::OnRetryDialogYes() {
    Click();
    Show(loadingDialog);
    // Takes the loading dialog down after the delay through HideLoadingsDialog, which raises no
    // answer, unlike HideLoadingDialog. The string must match a name in BindMethods.
    Invoke("HideLoadingsDialog", 5);
    isGettingMoreTime = true;
    StartCallback(CT::Type_Retry_Ad_B_Yes);
}

void DialogUtils::GiveMoreTime() {
    Hide(timesUpDialog);
    Hide(MsgCanvas);
    // The countdown restarts before the answer goes out, so a listener finds it started and
    // isPaused false.
    if (auto* timer = CountDownTimer::Instance()) timer->StartTimer(VariableConstants::TIMER_BONUS);
    isPaused = false;
    StartCallback(CT::Type_Give_Moretime);
}

void DialogUtils::OnMoreGamesYes() {
    Click();
    Hide(more_games_panel);
    FrontendCalls::MoreGames();
}

void DialogUtils::OnMoreGamesNo() {
    Click();
    Hide(more_games_panel);
}

void DialogUtils::SetMessegeDone() {
    RunningChapter::OnMessegeDone();
    FrontendCalls::SetLasTaskCompleted();
}
