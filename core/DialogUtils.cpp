#include "core/DialogUtils.h"

#include "core/AdService.h"
#include "core/ChapterSounds.h"
#include "core/CountDownTimer.h"
#include "core/FrontendCalls.h"
#include "core/Plug.h"
#include "core/RunningChapter.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/StaticReset.h"
#include "engine/invoke/DelayedCalls.h"

WM_REGISTER_COMPONENT(DialogUtils)

namespace {
const bool registered [[maybe_unused]] = wm::StaticReset::Add("DialogUtils", [] { DialogUtils::Reset(); });
using CT = DialogUtils::CallbackType;
using DT = DialogTypes::Dialog_Type;
}  // namespace

void DialogUtils::BindMethods(wm::MethodTable& t) {
    t.Add("OnMsgPositiveBtnClick", &DialogUtils::OnMsgPositiveBtnClick);
    t.Add("OnCompleteNext", &DialogUtils::OnCompleteNext);
    t.Add("onCompleteRetry", &DialogUtils::onCompleteRetry);
    t.Add("onCompleteHome", &DialogUtils::onCompleteHome);
    t.Add("OnButtonHomePlay", &DialogUtils::OnButtonHomePlay);
    t.Add("OnButtonHomeLike", &DialogUtils::OnButtonHomeLike);
    t.Add("OnButtonHomeSound", &DialogUtils::OnButtonHomeSound);
    t.Add("OnButtonPause", &DialogUtils::OnButtonPause);
    t.Add("OnButtonResume", &DialogUtils::OnButtonResume);
    t.Add("OnButtonExit", &DialogUtils::OnButtonExit);
    t.Add("OnButtonGameOverSkip", &DialogUtils::OnButtonGameOverSkip);
    t.Add("OnButtonUnlockLevelYes", &DialogUtils::OnButtonUnlockLevelYes);
    t.Add("OnButtonUnlockLevelNo", &DialogUtils::OnButtonUnlockLevelNo);
    t.Add("OnHintDialogYes", &DialogUtils::OnHintDialogYes);
    t.Add("OnClosehint_dialog", &DialogUtils::OnClosehint_dialog);
    t.Add("OnChatingDialogClose", &DialogUtils::OnChatingDialogClose);
    t.Add("OnOpenRating", &DialogUtils::OnOpenRating);
    t.Add("OnCloseRatingDialog", &DialogUtils::OnCloseRatingDialog);
    t.Add("OnNetworkDialogClosed", &DialogUtils::OnNetworkDialogClosed);
    t.Add("OnCloseMoreTimeDialog", &DialogUtils::OnCloseMoreTimeDialog);
    t.Add("HideLoadingDialog", &DialogUtils::HideLoadingDialog);
    t.Add("OnRetryLoadingFailed", &DialogUtils::OnRetryLoadingFailed);
    t.Add("HideLoadingsDialog", &DialogUtils::HideLoadingsDialog);
    t.Add("OnRetryDialogYes", &DialogUtils::OnRetryDialogYes);
    t.Add("OnRetryDialogNo", &DialogUtils::OnRetryDialogNo);
    t.Add("OnMoreTimeClickYes", &DialogUtils::OnMoreTimeClickYes);
    t.Add("OnMoreTimeClickNo", &DialogUtils::OnMoreTimeClickNo);
    t.Add("OnRewardButtonOK", &DialogUtils::OnRewardButtonOK);
    t.Add("OnMoreGamesYes", &DialogUtils::OnMoreGamesYes);
    t.Add("OnMoreGamesNo", &DialogUtils::OnMoreGamesNo);
}

void DialogUtils::visit(wm::FieldVisitor& v) {
    v.field("unlock_level_dialog", unlock_level_dialog);
    v.field("btn_skip", btn_skip);
    v.field("ratingDialog", ratingDialog);
    v.field("timesUpDialog", timesUpDialog);
    v.field("retryDialog", retryDialog);
    v.field("loadingDialog", loadingDialog);
    v.field("dialogTitleTxt", dialogTitleTxt);
    v.field("msgTxt", msgTxt);
    v.field("dialogCompleteTitle", dialogCompleteTitle);
    v.field("msgTxt_complete", msgTxt_complete);
    v.field("level_panel_iphone", level_panel_iphone);
    v.field("level_panel_ipad", level_panel_ipad);
    v.field("mgsDialog", mgsDialog);
    v.field("MsgCanvas", MsgCanvas);
    v.field("MsgCompleteDialog", MsgCompleteDialog);
    v.field("currenTaskContent", currenTaskContent);
    v.field("gameOverPanel", gameOverPanel);
    v.field("more_games_panel", more_games_panel);
    v.field("rewardDialog", rewardDialog);
    v.field("networkDialog", networkDialog);
    v.field("network_home_dialog", network_home_dialog);
    v.field("hint_dialog", hint_dialog);
    v.field("chating_dialog", chating_dialog);
    v.field("HomeMenu", HomeMenu);
    v.field("PauseMenu", PauseMenu);
    v.field("LevelMenu", LevelMenu);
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

void DialogUtils::PauseCountdown() {
    if (auto* timer = CountDownTimer::Instance()) timer->PauseTimer();
}

void DialogUtils::ShowDialog(DT type, bool hidePrevious) {
    if (hidePrevious) HideAllDialogs(false);
    Show(MsgCanvas);
    switch (type) {
        case DT::RATE_D: Show(ratingDialog); break;
        case DT::GAME_OVER_D:
            Show(gameOverPanel);
            isGameOvered = true;
            break;
        case DT::LEVEL_COMPLETE_D:
            Show(MsgCompleteDialog);
            if (dialogCompleteTitle) dialogCompleteTitle->text = "Level Completed";
            break;
        case DT::REWARD_D: Show(rewardDialog); break;
        case DT::HINT_D: Show(hint_dialog); break;
        case DT::NETWORK_D: Show(networkDialog); break;
        case DT::MESSAGE_D: Show(mgsDialog); break;
        case DT::TIMES_UP_D: Show(timesUpDialog); break;
        case DT::MORE_GAMES_D:
            Show(HomeMenu);
            Show(more_games_panel);
            break;
        case DT::CHATING_D:
            Hide(MsgCanvas);
            Show(chating_dialog);
            return;
        default: break;
    }
    Show(MsgCanvas);
}

void DialogUtils::HideAllDialogs(bool hideChating) {
    for (const Obj* o : {&mgsDialog, &unlock_level_dialog, &loadingDialog, &networkDialog, &ratingDialog,
                         &hint_dialog, &MsgCompleteDialog, &timesUpDialog, &PauseMenu, &retryDialog, &rewardDialog})
        Hide(*o);
    if (!hideChating) return;
    HideGameOver();
    Hide(chating_dialog);
}

void DialogUtils::ShowPanel(DialogTypes::Panel_Type type) {
    Show(type == DialogTypes::Panel_Type::HOME_PANEL ? HomeMenu : LevelMenu);
    Show(MsgCanvas);
}

void DialogUtils::SetMessage(int id) {
    Msg_Id = id;
    StartCallback(CT::Type_Set_Message);
    if (id >= 1 && checkTaskItem)
        FrontendCalls::SetTaskCompletedIncrementedly();
    checkTaskItem = true;
}

void DialogUtils::SetStartingDialog(const std::string& title, const std::string& message) {
    if (dialogTitleTxt) dialogTitleTxt->text = title;
    if (msgTxt) msgTxt->text = message;
}

void DialogUtils::OnMsgPositiveBtnClick() {
    Hide(MsgCanvas);
    Hide(mgsDialog);
    Show(currenTaskContent);
    StartCallback(CT::Type_Positive_B_Click);
}

void DialogUtils::ShowErrorDialog(const std::string& title, const std::string& message) {
    PauseCountdown();
    SetStartingDialog(title, message);
    Show(mgsDialog);
    Show(MsgCanvas);
    StartCallback(CT::Type_On_Error);
}

void DialogUtils::OnCompleteNext() {
    Click();
    if (auto* ads = Plug<AdService>::Get()) ads->isInterstitialAdLoaded();
    if (!VariableConstants::IsNetworkAvailable()) return ShowDialog(DT::NETWORK_D, false);
    Hide(MsgCompleteDialog);
    Hide(MsgCanvas);
    StartCallback(CT::Type_Complete_B_Next);
}

void DialogUtils::onCompleteRetry() {
    Click();
    if (auto* ads = Plug<AdService>::Get()) ads->isInterstitialAdLoaded();
    if (!VariableConstants::IsNetworkAvailable()) return ShowDialog(DT::NETWORK_D, false);
    Hide(MsgCompleteDialog);
    Hide(MsgCanvas);
    HideGameOver();
    StartCallback(CT::Type_Complete_B_Retry);
}

void DialogUtils::onCompleteHome() {
    Click();
    Hide(MsgCompleteDialog);
    Show(MsgCanvas);
    HideGameOver();
    StartCallback(CT::Type_Complete_B_Home);
}

void DialogUtils::OnButtonHomePlay() {
    if (!VariableConstants::IsNetworkAvailable()) {
        is_network_2_dialog_enabled = true;
        return Show(network_home_dialog);
    }
    Click();
    Hide(HomeMenu);
    Show(LevelMenu);
}

void DialogUtils::OnButtonHomeLike() {
    Click();
    FrontendCalls::RateUs();
}

void DialogUtils::OnButtonHomeSound() {
    Click();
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

void DialogUtils::OnButtonExit() {
    Click();
    if (auto* ads = Plug<AdService>::Get()) ads->ShowInterAd(nullptr);
    Hide(PauseMenu);
    Show(MsgCanvas);
    HideGameOver();
    StartCallback(CT::Type_B_Exit);
}

void DialogUtils::OnButtonGameOverSkip() {
    Click();
    if (isGameOvered) {
        HideAllDialogs(false);
        Show(gameOverPanel);
    }
    Show(unlock_level_dialog);
}

void DialogUtils::OnButtonUnlockLevelYes() {
    Click();
    Hide(unlock_level_dialog);
    StartCallback(CT::Type_Unlock_B_Yes);
}

void DialogUtils::OnButtonUnlockLevelNo() {
    Click();
    Hide(unlock_level_dialog);
}

void DialogUtils::OnHintDialogYes() {
    Click();
    Hide(hint_dialog);
    Hide(MsgCanvas);
    StartCallback(CT::Type_Hint_Dialog_B_Yes);
}

void DialogUtils::OnClosehint_dialog() {
    Click();
    Hide(MsgCanvas);
    Hide(hint_dialog);
    StartCallback(CT::Type_Close_B_Hint);
}

void DialogUtils::OnChatingDialogClose() {
    Hide(chating_dialog);
    Hide(MsgCanvas);
    StartCallback(CT::Type_Close_Chating);
}

void DialogUtils::OnOpenRating() {
    Click();
    Hide(ratingDialog);
    StartCallback(CT::Type_Rating);
}

void DialogUtils::OnCloseRatingDialog() {
    Click();
    Hide(ratingDialog);
    StartCallback(CT::Type_Close_B_Rating);
}

void DialogUtils::OnNetworkDialogClosed() {
    if (is_network_2_dialog_enabled) {
        is_network_2_dialog_enabled = false;
        return Hide(network_home_dialog);
    }
    Hide(networkDialog);
    auto* manager = StoreManager::Instance();
    const bool completeUp = manager && manager->level_complete_panel && manager->level_complete_panel->activeSelf();
    if (completeUp || !isGameOvered) Hide(MsgCanvas);
    StartCallback(CT::Type_Close_B_Network);
}

void DialogUtils::HideLoadingDialog() {
    Hide(MsgCanvas);
    Hide(loadingDialog);
    StartCallback(CT::Type_Hide_Loading_Dialog);
}

void DialogUtils::OnRetryLoadingFailed() {
    HideLoadingDialog();
    StartCallback(CT::Type_Retry_Loading_Ad);
}

void DialogUtils::ShowRetryAdDialog() {
    Show(MsgCanvas);
    if (!isGettingMoreTime) HideAllDialogs(false);
    Show(retryDialog);
}

void DialogUtils::OnRetryDialogYes() {
    Click();
    Show(loadingDialog);
    Invoke("HideLoadingsDialog", 5);
    isGettingMoreTime = true;
    StartCallback(CT::Type_Retry_Ad_B_Yes);
}

void DialogUtils::OnRetryDialogNo() {
    Click();
    HideAllDialogs(false);
    StartCallback(CT::Type_Retry_Ad_B_No);
}

void DialogUtils::OnMoreTimeClickYes() {
    Click();
    Hide(timesUpDialog);
    isGettingMoreTime = true;
    StartCallback(CT::Type_More_Time_B_Yes);
}

void DialogUtils::OnMoreTimeClickNo() {
    Click();
    HideAllDialogs(false);
    Hide(MsgCanvas);
    StartCallback(CT::Type_More_Time_B_No);
}

void DialogUtils::ShowRewardDialog() {
    Show(MsgCanvas);
    Show(rewardDialog);
}

void DialogUtils::GiveMoreTime() {
    Hide(timesUpDialog);
    Hide(MsgCanvas);
    if (auto* timer = CountDownTimer::Instance()) timer->StartTimer(VariableConstants::TIMER_BONUS);
    isPaused = false;
    StartCallback(CT::Type_Give_Moretime);
}

void DialogUtils::OnRewardButtonOK() {
    HideAllDialogs(false);
    Hide(MsgCanvas);
    GiveMoreTime();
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
