/*
 * Answers the night scene's dialog buttons by showing and hiding panels, setting the time scale
 * and sending a callback type to whoever listens. Pausing stops the countdown, clears the open
 * dialogs and may freeze time; resuming goes through an ad when there is an ad service and the
 * manager's pause menu flag is set. The step texts go to the label held by NC_ReferenceManager,
 * and the checklist is ticked through FrontendCalls.
 */
#include "chapters/night/NC_DialogUtils.h"

#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/FrontendCalls.h"
#include "engine/core/StaticReset.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(NC_DialogUtils)

namespace {
// Msg_Id and isGameOvered are static and outlive the component, so their reset is registered when
// the program loads.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("NC_DialogUtils", [] { NC_DialogUtils::Reset(); });
using VC = VariableConstants;

bool ShowsPauseMenu() {
    auto* manager = NC_LevelManager::Instance();
    return manager && manager->showPauseDialog;
}
}  // namespace

void NC_DialogUtils::BindMethods(wm::MethodTable& t) {
    t.Add("OnButtonHomeSound", &NC_DialogUtils::OnButtonHomeSound);
    // The HUD's pause passes true; without an argument the menu's own pause runs.
    t.AddRaw("OnButtonPause", [](wm::Component* c, const wm::Arg& arg) {
        auto* hub = static_cast<NC_DialogUtils*>(c);
        bool timeScaleZero = false;
        if (wm::MethodTable::Convert(arg, timeScaleZero))
            hub->OnButtonPause(timeScaleZero);
        else
            hub->OnButtonPause();
        return true;
    });
    t.Add("OnButtonResume", &NC_DialogUtils::OnButtonResume);
    t.Add("GiveMoreTime", &NC_DialogUtils::GiveMoreTime);
    t.Add("OnMoreGamesYes", &NC_DialogUtils::OnMoreGamesYes);
    t.Add("OnMoreGamesNo", &NC_DialogUtils::OnMoreGamesNo);
    t.Add("ShowLevelPanel", &NC_DialogUtils::ShowLevelPanel);
}

void NC_DialogUtils::Reset() {
    Msg_Id = 0;
    isGameOvered = false;
}

void NC_DialogUtils::BeforeCallback(CallbackType type) {
    // Acts only when nobody is subscribed, so the manager isn't registered again once something
    // listens.
    if (type != CT::Type_Positive_B_Click || OnCallback.HasSubscribers()) return;
    if (auto* manager = NC_LevelManager::Instance()) manager->RegisterDialogEvent();
}

void NC_DialogUtils::ShowLevelPanel() {
    Show(MsgCanvas);
    Show(LevelMenu);
}

void NC_DialogUtils::ShowPanel(DialogTypes::Panel_Type type) {
    if (type == DialogTypes::Panel_Type::LEVEL_PANEL) Show(LevelMenu);
    Show(MsgCanvas);
}

void NC_DialogUtils::SetMessage(int val) {
    Msg_Id = val;
    StartCallback(CT::Type_Set_Message);
}

void NC_DialogUtils::SetMessage(const std::string& val, int val2) {
    auto* refs = NC_ReferenceManager::Instance();
    // Without the references the whole call is dropped: no text, no tick and no callback.
    if (!refs) return;
    if (refs->currentTaskMsg) refs->currentTaskMsg->text = val;
    // Step 0 has no task before it, so only ids from 1 up tick one off.
    if (val2 > 0) FrontendCalls::SetTaskCompletedIncrementedly();
    StartCallback(CT::Type_Set_Message);
}

void NC_DialogUtils::SetMessegeDone() {
    if (auto* refs = NC_ReferenceManager::Instance(); refs && refs->currentTaskMsg) refs->currentTaskMsg->text = "Done";
}

void NC_DialogUtils::SetLevelCompleteMsg() {
    StartCallback(CT::Type_Level_Complete);
    FrontendCalls::SetLasTaskCompleted();
}

void NC_DialogUtils::SetTimeScale(int val) { wm::Time::SetTimeScale(static_cast<float>(val)); }

void NC_DialogUtils::OnMsgPositiveBtnClick() {
    Hide(MsgCanvas);
    Hide(mgsDialog);
    Click();
    Show(currenTaskContent);
    StartCallback(CT::Type_Positive_B_Click);
}

void NC_DialogUtils::OnButtonHomeSound() {
    Click();
    // The stored value 1 means sound on. From 1, muting is true, 0 is stored and the sound manager
    // is told to mute; from 0 the reverse happens.
    const bool muting = VC::GetSoundValue() == 1;
    VC::SetSound(muting ? 0 : 1);
    if (auto* sounds = SoundManager_Main::Instance()) sounds->ApplySoundSetting(muting);
}

void NC_DialogUtils::Pause(bool timeScaleZero, bool showMenu) {
    Click();
    isPaused = true;
    PauseCountdown();
    // Has to come before the menu is shown, or the pause menu would be hidden with the other
    // dialogs.
    HideAllDialogs(false);
    if (timeScaleZero) SetTimeScale(0);
    if (showMenu) {
        Show(MsgCanvas);
        Show(PauseMenu);
    }
    StartCallback(CT::Type_B_Pasue);
}

void NC_DialogUtils::OnButtonPause(bool isTimeScaleZero) {
    // The manager's flag is read before it is set back to true, so a false flag holds the menu
    // back for this one pause and the next shows it again.
    Pause(isTimeScaleZero, ShowsPauseMenu());
    if (auto* manager = NC_LevelManager::Instance()) manager->showPauseDialog = true;
}

void NC_DialogUtils::OnButtonPause() { Pause(true, true); }

void NC_DialogUtils::OnButtonResume() {
    auto* ads = Plug<AdService>::Get();
    if (!ads || !ShowsPauseMenu()) return ResumeStep();
    Click();
    // The ad may finish after the scene is gone; the reference then tests false and nothing is
    // resumed. Until the callback comes, the menu and the time scale stay as they are.
    wm::Ref<NC_DialogUtils> self(this);
    ads->ShowInterAd([self] {
        if (self) self->ResumeStep();
    });
}

void NC_DialogUtils::ResumeStep() {
    Hide(PauseMenu);
    // While cleaning, the message canvas stays up after the pause menu closes.
    if (!VC::IS_CLEANING) Hide(MsgCanvas);
    SetTimeScale(1);
    StartCallback(CT::Type_B_Resume);
}

void NC_DialogUtils::OnButtonGameOverSkip() {
    Click();
    // Before game over the unlock dialog simply opens over what is there. After it, the other
    // dialogs are cleared first, and a failed level gets its game over panel back as well.
    if (!isGameOvered) return Show(unlock_level_dialog);
    HideAllDialogs(false);
    Show(unlock_level_dialog);
    if (VC::IS_LEVEL_FAILED) Show(gameOverPanel);
}

void NC_DialogUtils::OnRetryDialogYes() {
    Click();
    HideAllDialogs(false);
    // Shown after HideAllDialogs so that it isn't hidden along with the rest.
    Show(loadingDialog);
    isGettingMoreTime = true;
    StartCallback(CT::Type_Retry_Ad_B_Yes);
}

void NC_DialogUtils::GiveMoreTime() {
    Hide(timesUpDialog);
    if (VC::IS_CLEANING)
        Show(MsgCanvas);
    else
        Hide(MsgCanvas);
    // The countdown restarts with the bonus alone as its time, and the time scale then goes back
    // to 1 so that play runs again.
    if (auto* timer = CountDownTimer::Instance()) timer->StartTimer(VC::TIMER_BONUS);
    isPaused = false;
    SetTimeScale(1);
    StartCallback(CT::Type_Give_Moretime);
}

void NC_DialogUtils::OnMoreGamesYes() {
    Click();
    FrontendCalls::MoreGames();
}

void NC_DialogUtils::OnMoreGamesNo() { Click(); }
