// The night's dialog hub on the shared hub: dialogs by kind, what hiding all leaves up, the
// skip offer after a completion, and the step text with the task list's tick.

#include <functional>
#include <vector>

#include "chapters/night/NC_DialogUtils.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "core/VariableConstants.h"
#include "frontend/TaskListManager.h"
#include "support/ChecklistRows.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using DT = DialogTypes::Dialog_Type;
using Obj = Ref<GameObject>;

// Gives each test a hub whose dialog fields all point at plain inactive objects, so that a test
// can tell from the active flags alone what the hub showed or hid.
class NightHub : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        hub = GameObject::Create("hub")->AddComponent<NC_DialogUtils>();
        for (Obj* field : Dialogs()) {
            *field = GameObject::Create("dialog");
            (*field)->SetActive(false);
        }
    }
    // Returns the addresses of the fields, not the objects in them, so that SetUp can fill the
    // fields and Up can recognise the canvas by its field. The order matters: Up reports in this
    // order, and the tests compare whole vectors.
    std::vector<Obj*> Dialogs() {
        return {&hub->MsgCanvas, &hub->ratingDialog, &hub->gameOverPanel, &hub->MsgCompleteDialog,
                &hub->rewardDialog, &hub->hint_dialog, &hub->networkDialog, &hub->mgsDialog,
                &hub->timesUpDialog, &hub->chating_dialog, &hub->unlock_level_dialog, &hub->PauseMenu,
                &hub->loadingDialog, &hub->retryDialog};
    }
    // The dialogs up, besides the canvas.
    std::vector<GameObject*> Up() {
        std::vector<GameObject*> up;
        for (Obj* field : Dialogs())
            if (field != &hub->MsgCanvas && (*field)->activeSelf()) up.push_back(field->get());
        return up;
    }
    NC_DialogUtils* hub = nullptr;
};

TEST_F(NightHub, EachKindShowsItsDialogOnTheCanvas) {
    struct Case {
        DT kind;
        Obj NC_DialogUtils::*dialog;  // null: the empty canvas
        bool canvas;
    };
    // The chat is the one kind here that appears without the canvas. The last three kinds bring up
    // the canvas with none of the listed dialogs on it.
    const Case cases[] = {
        {DT::RATE_D, &NC_DialogUtils::ratingDialog, true},
        {DT::GAME_OVER_D, &NC_DialogUtils::gameOverPanel, true},
        {DT::LEVEL_COMPLETE_D, &NC_DialogUtils::MsgCompleteDialog, true},
        {DT::REWARD_D, &NC_DialogUtils::rewardDialog, true},
        {DT::HINT_D, &NC_DialogUtils::hint_dialog, true},
        {DT::NETWORK_D, &NC_DialogUtils::networkDialog, true},
        {DT::MESSAGE_D, &NC_DialogUtils::mgsDialog, true},
        {DT::TIMES_UP_D, &NC_DialogUtils::timesUpDialog, true},
        {DT::CHATING_D, &NC_DialogUtils::chating_dialog, false},
        {DT::PAUSE_D, nullptr, true},
        {DT::MORE_GAMES_D, nullptr, true},
        {DT::ERROR_D, nullptr, true},
    };
    for (const Case& c : cases) {
        // The cases share one hub, so what the previous case showed has to be put away first.
        for (Obj* field : Dialogs()) (*field)->SetActive(false);
        hub->ShowDialog(c.kind, true);
        // A null member pointer stands for no dialog and must not be applied to the hub, hence the
        // empty list.
        const std::vector<GameObject*> expected =
            c.dialog ? std::vector<GameObject*>{(hub->*c.dialog).get()} : std::vector<GameObject*>{};
        EXPECT_EQ(Up(), expected) << static_cast<int>(c.kind);
        EXPECT_EQ(hub->MsgCanvas->activeSelf(), c.canvas) << static_cast<int>(c.kind);
    }
}

TEST_F(NightHub, HidingAllLeavesTheGameOverAndTheChatUnlessAsked) {
    for (Obj* field : Dialogs()) (*field)->SetActive(true);
    // The flag decides about the two that stay: with false the game over panel and the chat remain
    // up, with true they go as well.
    hub->HideAllDialogs(false);
    EXPECT_EQ(Up(), (std::vector<GameObject*>{hub->gameOverPanel.get(), hub->chating_dialog.get()}));
    EXPECT_TRUE(hub->MsgCanvas->activeSelf()) << "the canvas keeps its state";
    hub->HideAllDialogs(true);
    EXPECT_TRUE(Up().empty());
}

TEST_F(NightHub, TheSkipOfferAfterACompletionShowsOnlyItself) {
    struct Case {
        bool gameOvered, failed;
        std::vector<Obj NC_DialogUtils::*> up;
    };
    // The times-up dialog stays up only when the game is not over. The game over panel joins the
    // offer only when the level has failed too.
    const Case cases[] = {
        {false, false, {&NC_DialogUtils::unlock_level_dialog, &NC_DialogUtils::timesUpDialog}},
        {true, false, {&NC_DialogUtils::unlock_level_dialog}},
        {true, true, {&NC_DialogUtils::gameOverPanel, &NC_DialogUtils::unlock_level_dialog}},
    };
    for (const Case& c : cases) {
        for (Obj* field : Dialogs()) (*field)->SetActive(false);
        // The times-up dialog starts up, so that a case without it in its list proves that the
        // skip closed it.
        hub->timesUpDialog->SetActive(true);
        // Both flags are static and keep their values from one case to the next, so each case sets
        // the pair anew.
        NC_DialogUtils::isGameOvered = c.gameOvered;
        VariableConstants::IS_LEVEL_FAILED = c.failed;
        hub->OnButtonGameOverSkip();
        // Collected in the order of Dialogs(), so the order inside a case does not matter: the
        // first case names the unlock dialog first, yet both vectors hold the times-up dialog
        // before it.
        std::vector<GameObject*> expected;
        for (Obj* field : Dialogs())
            for (auto member : c.up)
                if (field == &(hub->*member)) expected.push_back(field->get());
        EXPECT_EQ(Up(), expected) << c.gameOvered << c.failed;
    }
}

TEST_F(NightHub, TheStepTextShowsAndTicksTheTaskBeforeIt) {
    auto* tasks = MakeChecklist(3);
    tasks->SetupTasks({"fill", "feed", "burp"});
    NC_DialogUtils::SetMessage("Feed the baby", 1);  // no reference holder: nothing at all
    EXPECT_FALSE(tasks->IsTicked(0));
    // SetMessage is static and finds this holder by itself; from here on it has a text to write
    // to.
    auto* refs = GameObject::Create("refs")->AddComponent<NC_ReferenceManager>();
    refs->currentTaskMsg = GameObject::Create("text")->AddComponent<Text>();
    NC_DialogUtils::SetMessage("Fill the feeder", 0);
    EXPECT_EQ(refs->currentTaskMsg->text, "Fill the feeder");
    EXPECT_FALSE(tasks->IsTicked(0)) << "the first step ticks nothing";
    NC_DialogUtils::SetMessage("Feed the baby", 1);
    // The number passed is the index of the step now starting, so step 1 ticks task 0, the one
    // just finished.
    EXPECT_TRUE(tasks->IsTicked(0));
    NC_DialogUtils::SetMessegeDone();
    EXPECT_EQ(refs->currentTaskMsg->text, "Done");
}

}  // namespace
}  // namespace wm::test
