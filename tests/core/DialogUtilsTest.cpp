/*
 * Drives the dialog hub through its button handlers and checks what it announces and which objects
 * it shows. The fixture fills the hub's dialog slots with objects and records the static callback
 * and click events, so a test presses a button and compares the recorded list, click count or
 * active flags. The game-over flag, the message id and the task-tick flag are static, shared by
 * the whole program, so tests set them up or check them around each step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DialogUtils.h"
#include "engine/net/Reachability.h"
#include "frontend/TaskListManager.h"
#include "support/ChecklistRows.h"
#include "support/EngineFixture.h"

namespace {

using CT = DialogUtils::CallbackType;
using DT = DialogTypes::Dialog_Type;

class DialogHub : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        hub = wm::GameObject::Create("hub")->AddComponent<DialogUtils>();
        // The slots are filled through their addresses, each with an object of its own, so that
        // showing or hiding one can't change the active flag of another.
        for (auto* field : {&hub->MsgCanvas, &hub->gameOverPanel, &hub->mgsDialog, &hub->MsgCompleteDialog,
                            &hub->chating_dialog, &hub->ratingDialog, &hub->networkDialog, &hub->unlock_level_dialog,
                            &hub->PauseMenu, &hub->timesUpDialog, &hub->loadingDialog})
            *field = wm::GameObject::Create("dialog");
        DialogUtils::OnCallback.Subscribe([this](CT type) { raised.push_back(type); });
        DialogUtils::ClickSound.Subscribe([this] { ++clicks; });
    }
    DialogUtils* hub = nullptr;
    std::vector<CT> raised;
    int clicks = 0;
};

TEST_F(DialogHub, EachButtonRaisesItsOneCallbackType) {
    struct Case {
        std::function<void(DialogUtils&)> press;
        CT expected;
    };
    const Case cases[] = {
        {[](DialogUtils& d) { d.OnMsgPositiveBtnClick(); }, CT::Type_Positive_B_Click},
        {[](DialogUtils& d) { d.SetLevelCompleteMsg(); }, CT::Type_Level_Complete},
        {[](DialogUtils& d) { d.onCompleteHome(); }, CT::Type_Complete_B_Home},
        {[](DialogUtils& d) { d.OnHintDialogYes(); }, CT::Type_Hint_Dialog_B_Yes},
        {[](DialogUtils& d) { d.OnChatingDialogClose(); }, CT::Type_Close_Chating},
        {[](DialogUtils& d) { d.OnButtonUnlockLevelYes(); }, CT::Type_Unlock_B_Yes},
        {[](DialogUtils& d) { d.OnButtonResume(); }, CT::Type_B_Resume},
        {[](DialogUtils& d) { d.OnButtonExit(); }, CT::Type_B_Exit},
        {[](DialogUtils& d) { d.OnOpenRating(); }, CT::Type_Rating},
        {[](DialogUtils& d) { d.OnClosehint_dialog(); }, CT::Type_Close_B_Hint},
        {[](DialogUtils& d) { d.OnCloseRatingDialog(); }, CT::Type_Close_B_Rating},
        {[](DialogUtils& d) { d.OnNetworkDialogClosed(); }, CT::Type_Close_B_Network},
        {[](DialogUtils& d) { d.OnCloseMoreTimeDialog(); }, CT::Type_Close_B_Moretime_Dialog},
        {[](DialogUtils& d) { d.HideLoadingDialog(); }, CT::Type_Hide_Loading_Dialog},
        {[](DialogUtils& d) { d.OnRetryDialogYes(); }, CT::Type_Retry_Ad_B_Yes},
        {[](DialogUtils& d) { d.OnRetryDialogNo(); }, CT::Type_Retry_Ad_B_No},
        {[](DialogUtils& d) { d.OnMoreTimeClickYes(); }, CT::Type_More_Time_B_Yes},
        {[](DialogUtils& d) { d.OnMoreTimeClickNo(); }, CT::Type_More_Time_B_No},
        {[](DialogUtils& d) { d.GiveMoreTime(); }, CT::Type_Give_Moretime},
        {[](DialogUtils& d) { d.OnButtonPause(); }, CT::Type_B_Pasue},
    };
    for (const auto& c : cases) {
        // Clearing first and comparing the whole list means that a second, unexpected callback
        // fails the row as well as a wrong one.
        raised.clear();
        c.press(*hub);
        EXPECT_EQ(raised, std::vector<CT>{c.expected}) << "row " << (&c - cases);
    }
    // Declining the unlock is silent, while a failed retry raises two callbacks, and their order
    // counts: loading is hidden before the retry is announced.
    raised.clear();
    hub->OnButtonUnlockLevelNo();
    EXPECT_TRUE(raised.empty());
    hub->OnRetryLoadingFailed();
    EXPECT_EQ(raised, (std::vector<CT>{CT::Type_Hide_Loading_Dialog, CT::Type_Retry_Loading_Ad}));
    raised.clear();
    hub->ShowErrorDialog("Complete Task", "Wash the plate");
    EXPECT_EQ(raised, std::vector<CT>{CT::Type_On_Error});
    EXPECT_TRUE(hub->mgsDialog->activeSelf());
}

TEST_F(DialogHub, NextAndRetryRaiseOnlyOnlineAndOfflineShowTheNetworkNotice) {
    struct Case {
        std::function<void(DialogUtils&)> press;
        bool online;
        CT raises;
    };
    const Case cases[] = {
        {[](DialogUtils& d) { d.OnCompleteNext(); }, true, CT::Type_Complete_B_Next},
        {[](DialogUtils& d) { d.onCompleteRetry(); }, true, CT::Type_Complete_B_Retry},
        {[](DialogUtils& d) { d.OnCompleteNext(); }, false, CT::Type_Complete_B_Next},
        {[](DialogUtils& d) { d.onCompleteRetry(); }, false, CT::Type_Complete_B_Retry},
    };
    for (const auto& c : cases) {
        wm::Reachability::SetDeviceOnline(c.online);
        raised.clear();
        // The notice is hidden before each press; otherwise the third row would leave it open and
        // the fourth would pass without showing it.
        hub->networkDialog->SetActive(false);
        c.press(*hub);
        // Offline rows expect an empty list, so their raises value isn't used.
        EXPECT_EQ(raised, c.online ? std::vector<CT>{c.raises} : std::vector<CT>{}) << "row " << (&c - cases);
        EXPECT_EQ(hub->networkDialog->activeSelf(), !c.online) << "row " << (&c - cases);
    }
}

TEST_F(DialogHub, SetMessageRaisesAndTicksTheNextTaskUnlessTheControllerSaidNot) {
    auto* tasks = wm::test::MakeChecklist(3);
    struct Case {
        int id;
        bool clearFirst;
        bool ticks;
    };
    // Id 0 raises the message but ticks nothing. Clearing checkTaskItem suppresses one tick: it
    // must be true again after SetMessage, so the last row ticks as usual.
    const Case cases[] = {{0, false, false}, {4, false, true}, {4, true, false}, {1, false, true}};
    for (const auto& c : cases) {
        raised.clear();
        // Gives each row a fresh list; a tick left from the second row would break the third.
        tasks->SetupTasks({"a", "b", "c"});
        if (c.clearFirst) DialogUtils::checkTaskItem = false;
        DialogUtils::SetMessage(c.id);
        EXPECT_EQ(raised, std::vector<CT>{CT::Type_Set_Message}) << c.id;
        EXPECT_EQ(DialogUtils::Msg_Id, c.id);
        EXPECT_EQ(tasks->IsTicked(0), c.ticks) << c.id << " cleared " << c.clearFirst;
        EXPECT_TRUE(DialogUtils::checkTaskItem);
    }
}

TEST_F(DialogHub, ChatKeepsTheCanvasHiddenAndOtherDialogsShowIt) {
    // The chat panel is active even though the canvas isn't, so the two flags have to be checked
    // apart.
    hub->ShowDialog(DT::CHATING_D, false);
    EXPECT_FALSE(hub->MsgCanvas->activeSelf());
    EXPECT_TRUE(hub->chating_dialog->activeSelf());
    hub->ShowDialog(DT::PAUSE_D, true);
    EXPECT_TRUE(hub->MsgCanvas->activeSelf());
    EXPECT_FALSE(hub->PauseMenu->activeSelf());
}

TEST_F(DialogHub, GameOverIsClearedWhenItsPanelClosesOrALevelIsSetUp) {
    const std::vector<std::function<void()>> closers = {
        [&] { hub->HideAllDialogs(true); },
        [&] { hub->onCompleteHome(); },
        [&] { hub->OnButtonExit(); },
        [] { DialogUtils::OnLevelSetUp(); },
    };
    for (const auto& close : closers) {
        hub->ShowDialog(DT::GAME_OVER_D, true);
        // Proves that the flag was up, so finding it down afterwards is the work of the closer. It
        // is raised again on each pass because the closer before has cleared it.
        ASSERT_TRUE(DialogUtils::isGameOvered);
        close();
        EXPECT_FALSE(DialogUtils::isGameOvered) << "closer " << (&close - closers.data());
    }
    // While a game over is up, closing the network notice keeps the canvas.
    hub->ShowDialog(DT::GAME_OVER_D, true);
    hub->OnNetworkDialogClosed();
    EXPECT_TRUE(hub->MsgCanvas->activeSelf());
}

TEST_F(DialogHub, ClickButtonsPlayTheClickAndTheChatCloseDoesNot) {
    hub->OnButtonResume();
    EXPECT_EQ(clicks, 1);
    // The count stays at the 1 from the resume button, so the chat close added nothing.
    hub->OnChatingDialogClose();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
