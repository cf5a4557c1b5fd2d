#pragma once
// The dialog hub of the hospital and shopping scenes: shows the message canvas's dialogs
// and turns every button press into one CallbackType for the running chapter controller.

#include <string>

#include "core/DialogTypes.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DialogUtils : public Singleton<DialogUtils> {
    WM_COMPONENT(DialogUtils, Singleton<DialogUtils>)
public:
    enum class CallbackType {
        Type_Positive_B_Click, Type_Level_Complete, Type_On_Error, Type_Set_Message, Type_Complete_B_Next,
        Type_Complete_B_Retry, Type_Complete_B_Home, Type_Hint_Dialog_B_Yes, Type_Close_Chating,
        Type_Unlock_B_Yes, Type_B_Resume, Type_B_Exit, Type_Rating, Type_Close_B_Hint, Type_Close_B_Rating,
        Type_Close_B_Network, Type_Close_B_Moretime_Dialog, Type_Hide_Loading_Dialog, Type_Retry_Loading_Ad,
        Type_Retry_Ad_B_Yes, Type_Retry_Ad_B_No, Type_More_Time_B_Yes, Type_More_Time_B_No,
        Type_Give_Moretime, Type_B_Pasue,
    };

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    Obj unlock_level_dialog, btn_skip, ratingDialog, timesUpDialog, retryDialog, loadingDialog;
    wm::Ref<wm::Text> dialogTitleTxt, msgTxt, dialogCompleteTitle, msgTxt_complete;
    Obj level_panel_iphone, level_panel_ipad, mgsDialog, MsgCanvas, MsgCompleteDialog, currenTaskContent;
    Obj gameOverPanel, more_games_panel, rewardDialog, networkDialog, network_home_dialog, hint_dialog,
        chating_dialog;
    Obj HomeMenu, PauseMenu, LevelMenu;
    bool is_network_2_dialog_enabled = false;
    wm::Ref<wm::Image> btnSound;
    std::string soundEnabledImage, soundDisabledImage;
    bool isGettingMoreTime = false;
    bool isPaused = false;
    bool showPauseDialog = true;
    bool muted = false;

    static inline int Msg_Id = 0;
    static inline int is_retrying = 0;
    static inline wm::Event<CallbackType> OnCallback;
    static inline wm::Event<> ClickSound;
    static inline bool isGameOvered = false;
    static inline bool checkTaskItem = true;

    static void StartCallback(CallbackType type) { OnCallback.Raise(type); }
    void PlayClickSound() { ClickSound.Raise(); }
    void ShowDialog(DialogTypes::Dialog_Type type, bool hidePrevious);
    void HideAllDialogs(bool hideChating);
    void ShowPanel(DialogTypes::Panel_Type type);
    static void SetMessage(int id);
    void SetStartingDialog(const std::string& title, const std::string& message);
    void OnMsgPositiveBtnClick();
    void SetLevelCompleteMsg() { StartCallback(CallbackType::Type_Level_Complete); }
    void ShowErrorDialog(const std::string& title, const std::string& message);
    void OnCompleteNext();
    void onCompleteRetry();
    void onCompleteHome();
    void OnButtonHomePlay();
    void OnButtonHomeLike();
    void OnButtonHomeSound();
    void SetSoundButtonSprite(int state);
    void OnButtonPause();
    void OnButtonResume();
    void OnButtonExit();
    void OnButtonGameOverSkip();
    void OnButtonUnlockLevelYes();
    void OnButtonUnlockLevelNo();
    void OnHintDialogYes();
    void OnClosehint_dialog();
    void OnChatingDialogClose();
    void OnOpenRating();
    void OnCloseRatingDialog();
    void OnNetworkDialogClosed();
    void OnCloseMoreTimeDialog() { StartCallback(CallbackType::Type_Close_B_Moretime_Dialog); }
    void HideLoadingDialog();
    void OnRetryLoadingFailed();
    void ShowRetryAdDialog();
    void ShowLoadingsDialog() { Show(loadingDialog); }
    void HideLoadingsDialog() { Hide(loadingDialog); }
    void OnRetryDialogYes();
    void OnRetryDialogNo();
    void OnMoreTimeClickYes();
    void OnMoreTimeClickNo();
    void ShowRewardDialog();
    void GiveMoreTime();
    void OnRewardButtonOK();
    void OnMoreGamesYes();
    void OnMoreGamesNo();
    static void SetMessegeDone();
    // A controller sets a level up: no game over is up any more.
    static void OnLevelSetUp() { isGameOvered = false; }

    static void Reset();

private:
    static void Show(const Obj& o) { if (o) o->SetActive(true); }
    static void Hide(const Obj& o) { if (o) o->SetActive(false); }
    void Click() { PlayClickSound(); }
    // The game-over panel closes, and with it the game over.
    void HideGameOver() {
        Hide(gameOverPanel);
        isGameOvered = false;
    }
    static void PauseCountdown();
};
