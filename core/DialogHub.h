/*
 * Runs the shared dialog flow. Button handlers, bound by name in BindMethods, change the panels
 * first and then, where an answer is due, call StartCallback, which runs T's BeforeCallback and
 * raises OnCallback, so a listener starts from settled panels. ShowDialog goes the other way, from
 * a dialog kind to a panel on MsgCanvas. Hub code reaches T's replacements through self(), without
 * virtual calls. Static state such as isGameOvered exists once per T, while the pause and
 * more-time flags belong to each instance.
 */
#pragma once
// What the chapters' dialog hubs share: the dialogs of the message canvas, showing them by
// kind, and the buttons that turn into one CallbackType answer for the running controller.
// Templated on the hub's class (T) so each keeps its own answer type, events and statics;
// T may hide `HideGameOver`, `ShowOtherKind`, `LeaveHomeMenu` and `BeforeCallback` with its own.

#include <string>

#include "core/AdService.h"
#include "core/CountDownTimer.h"
#include "core/DialogTypes.h"
#include "core/FrontendCalls.h"
#include "core/Plug.h"
#include "core/Singleton.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

// T must derive from the hub instantiated with T itself, and must define OnButtonGameOverSkip,
// OnRetryDialogYes and GiveMoreTime, which the hub uses but does not declare. Hooks that T keeps
// private need a friend declaration for the hub.
template <class T>
class DialogHub : public Singleton<T> {
    WM_TEMPLATE_COMPONENT(DialogHub, Singleton<T>)
public:
    enum class CallbackType {
        Type_Positive_B_Click, Type_Level_Complete, Type_On_Error, Type_Set_Message, Type_Complete_B_Next,
        Type_Complete_B_Retry, Type_Complete_B_Home, Type_Hint_Dialog_B_Yes, Type_Close_Chating,
        Type_Unlock_B_Yes, Type_B_Resume, Type_B_Exit, Type_Rating, Type_Close_B_Hint, Type_Close_B_Rating,
        Type_Close_B_Network, Type_Close_B_Moretime_Dialog, Type_Hide_Loading_Dialog, Type_Retry_Loading_Ad,
        Type_Retry_Ad_B_Yes, Type_Retry_Ad_B_No, Type_More_Time_B_Yes, Type_More_Time_B_No,
        Type_Give_Moretime, Type_B_Pasue,
    };
    using CT = CallbackType;
    using DT = DialogTypes::Dialog_Type;
    using Obj = wm::Ref<wm::GameObject>;

    // Taking the addresses from T, not from the hub, binds T's own version wherever it hides a
    // handler of the same name.
    static void BindMethods(wm::MethodTable& t) {
        t.Add("OnMsgPositiveBtnClick", &T::OnMsgPositiveBtnClick);
        t.Add("OnCompleteNext", &T::OnCompleteNext);
        t.Add("onCompleteRetry", &T::onCompleteRetry);
        t.Add("onCompleteHome", &T::onCompleteHome);
        t.Add("OnButtonExit", &T::OnButtonExit);
        t.Add("OnButtonGameOverSkip", &T::OnButtonGameOverSkip);
        t.Add("OnButtonUnlockLevelYes", &T::OnButtonUnlockLevelYes);
        t.Add("OnButtonUnlockLevelNo", &T::OnButtonUnlockLevelNo);
        t.Add("OnHintDialogYes", &T::OnHintDialogYes);
        t.Add("OnClosehint_dialog", &T::OnClosehint_dialog);
        t.Add("OnChatingDialogClose", &T::OnChatingDialogClose);
        t.Add("OnOpenRating", &T::OnOpenRating);
        t.Add("OnCloseRatingDialog", &T::OnCloseRatingDialog);
        t.Add("OnNetworkDialogClosed", &T::OnNetworkDialogClosed);
        t.Add("OnCloseMoreTimeDialog", &T::OnCloseMoreTimeDialog);
        t.Add("HideLoadingDialog", &T::HideLoadingDialog);
        t.Add("OnRetryLoadingFailed", &T::OnRetryLoadingFailed);
        t.Add("OnRetryDialogYes", &T::OnRetryDialogYes);
        t.Add("OnRetryDialogNo", &T::OnRetryDialogNo);
        t.Add("OnMoreTimeClickYes", &T::OnMoreTimeClickYes);
        t.Add("OnMoreTimeClickNo", &T::OnMoreTimeClickNo);
        t.Add("OnRewardButtonOK", &T::OnRewardButtonOK);
        t.Add("OnButtonHomePlay", &T::OnButtonHomePlay);
        t.Add("OnButtonHomeLike", &T::OnButtonHomeLike);
    }

    void visit(wm::FieldVisitor& v) override {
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
        v.field("mgsDialog", mgsDialog);
        v.field("MsgCanvas", MsgCanvas);
        v.field("MsgCompleteDialog", MsgCompleteDialog);
        v.field("currenTaskContent", currenTaskContent);
        v.field("gameOverPanel", gameOverPanel);
        v.field("rewardDialog", rewardDialog);
        v.field("networkDialog", networkDialog);
        v.field("network_home_dialog", network_home_dialog);
        v.field("hint_dialog", hint_dialog);
        v.field("chating_dialog", chating_dialog);
        v.field("PauseMenu", PauseMenu);
        v.field("LevelMenu", LevelMenu);
    }

    // Show and Hide pass over an empty reference, so a scene may lack some of these panels.
    Obj unlock_level_dialog, btn_skip, ratingDialog, timesUpDialog, retryDialog, loadingDialog;
    wm::Ref<wm::Text> dialogTitleTxt, msgTxt, dialogCompleteTitle, msgTxt_complete;
    Obj mgsDialog, MsgCanvas, MsgCompleteDialog, currenTaskContent, gameOverPanel, rewardDialog, networkDialog,
        network_home_dialog, hint_dialog, chating_dialog, PauseMenu, LevelMenu;
    // Set when Play finds no network; tells OnNetworkDialogClosed that the home notice, not
    // networkDialog, is the one being closed.
    bool is_network_2_dialog_enabled = false;
    // Set once the player accepts more time or a retry; ShowRetryAdDialog then skips its
    // HideAllDialogs.
    bool isGettingMoreTime = false;
    bool isPaused = false;

    static inline int Msg_Id = 0;
    static inline wm::Event<CallbackType> OnCallback;
    static inline wm::Event<> ClickSound;
    // Set by ShowDialog with the game-over panel; the hub's default HideGameOver leaves it alone,
    // and DialogUtils clears it in its own.
    static inline bool isGameOvered = false;

    // A hub may make sure of a listener first; with none, the answer is dropped.
    static void StartCallback(CallbackType type) {
        T::BeforeCallback(type);
        OnCallback.Raise(type);
    }
    void PlayClickSound() { ClickSound.Raise(); }

    // With hidePrevious the other dialogs go first, but HideAllDialogs(false) leaves the game-over
    // panel and the chat box, so those two can still be up beside the new dialog.
    void ShowDialog(DT type, bool hidePrevious) {
        if (hidePrevious) self().HideAllDialogs(false);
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
            // Chat works without the canvas: the Show above is undone, and the early return skips
            // the Show below the switch.
            case DT::CHATING_D:
                Hide(MsgCanvas);
                Show(chating_dialog);
                return;
            // PAUSE_D, CLOTHES_D and the other kinds without a case land here; with the default
            // hook only the canvas appears.
            default: self().ShowOtherKind(type); break;
        }
        Show(MsgCanvas);
    }

    // The game-over panel and the chat box go only when asked; the canvas keeps its state.
    void HideAllDialogs(bool hideChating) {
        // Pointers avoid copying the references. LevelMenu, currenTaskContent and
        // network_home_dialog are not listed and keep their state.
        for (const Obj* o : {&mgsDialog, &unlock_level_dialog, &loadingDialog, &networkDialog, &ratingDialog,
                             &hint_dialog, &MsgCompleteDialog, &timesUpDialog, &PauseMenu, &retryDialog,
                             &rewardDialog})
            Hide(*o);
        if (!hideChating) return;
        self().HideGameOver();
        Hide(chating_dialog);
    }

    void SetStartingDialog(const std::string& title, const std::string& message) {
        if (dialogTitleTxt) dialogTitleTxt->text = title;
        if (msgTxt) msgTxt->text = message;
    }
    void SetLevelCompleteMsg() { StartCallback(CT::Type_Level_Complete); }

    void OnMsgPositiveBtnClick() {
        Hide(MsgCanvas);
        Hide(mgsDialog);
        Show(currenTaskContent);
        StartCallback(CT::Type_Positive_B_Click);
    }
    // Pauses the countdown before the message appears, so reading it costs no time. Other dialogs
    // are not hidden, and the answer goes out when the dialog is shown, not when it is closed.
    void ShowErrorDialog(const std::string& title, const std::string& message) {
        PauseCountdown();
        SetStartingDialog(title, message);
        Show(mgsDialog);
        Show(MsgCanvas);
        StartCallback(CT::Type_On_Error);
    }
    void OnCompleteNext() {
        // Offline, LeaveCompleteDialog has already put up the network notice, and the controller
        // must get no answer, or it would leave the level.
        if (!LeaveCompleteDialog()) return;
        StartCallback(CT::Type_Complete_B_Next);
    }
    void onCompleteRetry() {
        if (!LeaveCompleteDialog()) return;
        self().HideGameOver();
        StartCallback(CT::Type_Complete_B_Retry);
    }
    // Leaves for home without the network check that Next and Retry make, and keeps the canvas up
    // while the answer goes out.
    void onCompleteHome() {
        Click();
        Hide(MsgCompleteDialog);
        Show(MsgCanvas);
        self().HideGameOver();
        StartCallback(CT::Type_Complete_B_Home);
    }
    void OnButtonExit() {
        Click();
        if (auto* ads = Plug<AdService>::Get()) ads->ShowInterAd(nullptr);
        Hide(PauseMenu);
        Show(MsgCanvas);
        self().HideGameOver();
        StartCallback(CT::Type_B_Exit);
    }
    // The home menu's Play: the level menu online, else the home network notice.
    void OnButtonHomePlay() {
        // Tested before Click and LeaveHomeMenu, so offline the home menu stays as it is and no
        // click sound is raised.
        if (!VariableConstants::IsNetworkAvailable()) {
            is_network_2_dialog_enabled = true;
            return Show(network_home_dialog);
        }
        Click();
        self().LeaveHomeMenu();
        Show(LevelMenu);
    }
    void OnButtonHomeLike() {
        Click();
        FrontendCalls::RateUs();
    }
    void OnButtonUnlockLevelYes() {
        Click();
        Hide(unlock_level_dialog);
        StartCallback(CT::Type_Unlock_B_Yes);
    }
    // Refusing raises no answer and leaves the canvas up, so a game-over panel under the dialog
    // stays visible.
    void OnButtonUnlockLevelNo() {
        Click();
        Hide(unlock_level_dialog);
    }
    void OnHintDialogYes() {
        Click();
        Hide(hint_dialog);
        Hide(MsgCanvas);
        StartCallback(CT::Type_Hint_Dialog_B_Yes);
    }
    void OnClosehint_dialog() {
        Click();
        Hide(MsgCanvas);
        Hide(hint_dialog);
        StartCallback(CT::Type_Close_B_Hint);
    }
    void OnChatingDialogClose() {
        Hide(chating_dialog);
        Hide(MsgCanvas);
        StartCallback(CT::Type_Close_Chating);
    }
    void OnOpenRating() {
        Click();
        Hide(ratingDialog);
        StartCallback(CT::Type_Rating);
    }
    void OnCloseRatingDialog() {
        Click();
        Hide(ratingDialog);
        StartCallback(CT::Type_Close_B_Rating);
    }
    void OnNetworkDialogClosed() {
        // Both network notices share this close handler. Closing the home one uses up the flag,
        // leaves the canvas alone and raises no answer.
        if (is_network_2_dialog_enabled) {
            is_network_2_dialog_enabled = false;
            return Hide(network_home_dialog);
        }
        Hide(networkDialog);
        auto* manager = StoreManager::Instance();
        // After a game over with no active level_complete_panel the test below is false, so the
        // canvas stays up for the game-over panel. With isGameOvered clear, or the complete panel
        // active, the canvas goes. A missing StoreManager counts as no complete panel.
        const bool completeUp = manager && manager->level_complete_panel && manager->level_complete_panel->activeSelf();
        if (completeUp || !isGameOvered) Hide(MsgCanvas);
        StartCallback(CT::Type_Close_B_Network);
    }
    void OnCloseMoreTimeDialog() { StartCallback(CT::Type_Close_B_Moretime_Dialog); }
    void HideLoadingDialog() {
        Hide(MsgCanvas);
        Hide(loadingDialog);
        StartCallback(CT::Type_Hide_Loading_Dialog);
    }
    void OnRetryLoadingFailed() {
        // This call raises Type_Hide_Loading_Dialog itself, so a listener gets two answers, that
        // one first and Type_Retry_Loading_Ad second.
        HideLoadingDialog();
        StartCallback(CT::Type_Retry_Loading_Ad);
    }
    // After a retry or a more-time acceptance the dialogs under it stay.
    void ShowRetryAdDialog() {
        Show(MsgCanvas);
        if (!isGettingMoreTime) self().HideAllDialogs(false);
        Show(retryDialog);
    }
    // Leaves the canvas shown, unlike OnMoreTimeClickNo, so a game-over panel, which
    // HideAllDialogs(false) spares, can still be seen.
    void OnRetryDialogNo() {
        Click();
        self().HideAllDialogs(false);
        StartCallback(CT::Type_Retry_Ad_B_No);
    }
    void OnMoreTimeClickYes() {
        Click();
        Hide(timesUpDialog);
        // Set before the answer, so a listener that calls ShowRetryAdDialog in response already
        // finds it true.
        isGettingMoreTime = true;
        StartCallback(CT::Type_More_Time_B_Yes);
    }
    void OnMoreTimeClickNo() {
        Click();
        self().HideAllDialogs(false);
        Hide(MsgCanvas);
        StartCallback(CT::Type_More_Time_B_No);
    }
    void ShowLoadingsDialog() { Show(loadingDialog); }
    void HideLoadingsDialog() { Hide(loadingDialog); }
    void ShowRewardDialog() {
        Show(MsgCanvas);
        Show(rewardDialog);
    }
    // The bonus itself is T's part: in DialogUtils, GiveMoreTime restarts the countdown and raises
    // the answer, so none is raised here.
    void OnRewardButtonOK() {
        self().HideAllDialogs(false);
        Hide(MsgCanvas);
        self().GiveMoreTime();
    }

protected:
    DialogHub() = default;

    // Hooks with a default, which a hub hides with its own.
    static void BeforeCallback(CallbackType) {}
    // The hooks are not virtual: a call from hub code must go through self() or T, or the default
    // runs even when T has its own.
    void ShowOtherKind(DT) {}
    void HideGameOver() { Hide(gameOverPanel); }
    void LeaveHomeMenu() {}

    static void Show(const Obj& o) {
        if (o) o->SetActive(true);
    }
    static void Hide(const Obj& o) {
        if (o) o->SetActive(false);
    }
    void Click() { PlayClickSound(); }
    static void PauseCountdown() {
        if (auto* timer = CountDownTimer::Instance()) timer->PauseTimer();
    }

private:
    // The complete dialog's Next and Retry: only online, else the network notice over it.
    bool LeaveCompleteDialog() {
        Click();
        if (auto* ads = Plug<AdService>::Get()) ads->isInterstitialAdLoaded();
        if (!VariableConstants::IsNetworkAvailable()) {
            ShowDialog(DT::NETWORK_D, false);
            return false;
        }
        Hide(MsgCompleteDialog);
        Hide(MsgCanvas);
        return true;
    }
    // Valid only because T derives from this class; static_cast makes no run-time check.
    T& self() { return static_cast<T&>(*this); }
};
