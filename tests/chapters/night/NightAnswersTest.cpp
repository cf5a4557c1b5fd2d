// The night manager's answers to its hub: one subscription whatever the order, answers that
// change nothing, the time-up's count of game overs and its interstitial, pause by time scale.

#include "chapters/night/Ad_Manager.h"
#include "chapters/night/NightFixture.h"
#include "core/StoreManager.h"
#include "engine/net/Reachability.h"
#include "core/VariableConstants.h"
#include "engine/time/Time.h"
#include "services/AdManager_Intersititial.h"

namespace wm::test {
namespace {

using VC = VariableConstants;
using CT = NC_DialogUtils::CallbackType;

// The running level's script: counts the starts the manager sends it.
class StartCounter : public MonoBehaviour {
    WM_COMPONENT(StartCounter, MonoBehaviour)
public:
    // The manager's start message is looked up by name, so without this binding the counter would
    // stay at zero.
    static void BindMethods(MethodTable& t) { t.Add("OnLevelInit", &StartCounter::OnLevelInit); }
    void OnLevelInit() { ++starts; }
    int starts = 0;
};

// Two levels of two steps each, with every dialog the tests look at hidden at the start, so that
// an active one was opened by an answer.
class NightAnswers : public NightFixture {
protected:
    void SetUp() override {
        NightFixture::SetUp();
        Build(2, 2);
        for (auto* field : {&hub->MsgCanvas, &hub->gameOverPanel, &hub->timesUpDialog, &hub->PauseMenu,
                            &hub->loadingDialog, &hub->ratingDialog, &hub->chating_dialog, &hub->networkDialog,
                            &hub->unlock_level_dialog}) {
            *field = GameObject::Create("dialog");
            (*field)->SetActive(false);
        }
        // Only the first level carries the counter, so starts of the second level are not counted.
        counter = manager->levels->transform()->GetChild(0)->gameObject()->AddComponent<StartCounter>();
    }
    // What an answer could change: the dialogs up, the manager's and the holder's flags, the clock.
    std::vector<int> State() const {
        std::vector<int> s;
        for (const auto* o : {&hub->MsgCanvas, &hub->gameOverPanel, &hub->timesUpDialog, &hub->PauseMenu,
                              &hub->loadingDialog, &hub->ratingDialog, &hub->chating_dialog, &hub->networkDialog})
            s.push_back((*o)->activeSelf());
        for (bool flag : {refs->isPaused, refs->wasError, refs->isGettingMoreTime, refs->isTryingToLoadAd,
                          refs->is_game_over, manager->is_current_level_completed, VC::IS_LEVEL_FAILED})
            s.push_back(flag);
        s.push_back(refs->gameOverCounter);
        // Scaled by ten before the cut to an integer, so that a slowed clock such as 0.5 shows as
        // 5 and not as the 0 of a stopped one.
        s.push_back(static_cast<int>(Time::timeScale() * 10));
        return s;
    }
    StartCounter* counter = nullptr;
};

TEST_F(NightAnswers, AnEarlyLevelStartIsHeardOnceAndSoIsEveryLaterAnswer) {
    manager->InitLevel(0, true);  // presses the positive button before the manager has subscribed
    EXPECT_EQ(counter->starts, 1);
    Frames(70);  // past the subscriptions made a second after enable
    hub->OnMsgPositiveBtnClick();
    EXPECT_EQ(counter->starts, 2) << "one more start, not two";
    // The early start and the later timed subscription must end as one entry; with two, each
    // answer would be handled twice and the count above would be 3.
    EXPECT_EQ(NC_DialogUtils::OnCallback.Count(), 1u);
}

TEST_F(NightAnswers, AnswersThatChangeNothingAndTheLoadingDialogsOrder) {
    manager->InitLevel(0, true);
    // Subscribes by hand, so the test need not run the frames until the timed subscription and the
    // manager hears the next answer at once.
    manager->RegisterDialogEvent();
    // Both flags are raised before the snapshot, so an answer that wrongly cleared one of them
    // would show as a difference.
    refs->isTryingToLoadAd = true;
    refs->isGettingMoreTime = true;
    const auto before = State();
    NC_DialogUtils::StartCallback(CT::Type_Close_B_Rating);
    NC_DialogUtils::StartCallback(CT::Type_Retry_Loading_Ad);
    EXPECT_EQ(State(), before);

    std::vector<CT> order;
    // Added only after the two single answers, so the list holds just what the hub's call raises.
    // Retry alone left the flag raised above, so it is the hide answer that clears it below.
    NC_DialogUtils::OnCallback.Subscribe([&](CT type) { order.push_back(type); });
    hub->loadingDialog->SetActive(true);
    hub->OnRetryLoadingFailed();
    EXPECT_EQ(order, (std::vector<CT>{CT::Type_Hide_Loading_Dialog, CT::Type_Retry_Loading_Ad}));
    EXPECT_FALSE(refs->isTryingToLoadAd) << "17 clears the retry";
    EXPECT_FALSE(hub->loadingDialog->activeSelf());
}

TEST_F(NightAnswers, ADeclinedTimeUpCountsTwiceAndBringsAnInterstitial) {
    auto* wrapper = GameObject::Create("wrapper")->AddComponent<Ad_Manager>();
    GameObject::Create("ads")->AddComponent<AdManager_Intersititial>();
    struct Case {
        const char* what;
        int moreTimeCounter;
        bool timesUpOffered;
    };
    // With no extra time spent the offer comes up and has to be declined; with one already spent
    // the time-up goes straight to the game over. Both ways take the counter from 0 to 2.
    for (const Case c : {Case{"declined", 0, true}, Case{"more time already spent", 1, false}}) {
        refs->gameOverCounter = 0;
        refs->moreTimeCounter = c.moreTimeCounter;
        // Cleared for each case, because the first leaves it true and the second would then pass
        // without an interstitial.
        wrapper->isInvoked = false;
        manager->InitLevel(0, true);
        manager->RegisterDialogEvent();
        manager->OnTimesUp();
        EXPECT_TRUE(VC::IS_LEVEL_FAILED) << c.what;
        EXPECT_EQ(hub->timesUpDialog->activeSelf(), c.timesUpOffered) << c.what;
        if (c.timesUpOffered) {
            EXPECT_FALSE(wrapper->isInvoked) << "no interstitial over the offer";
            hub->OnMoreTimeClickNo();
        }
        EXPECT_EQ(refs->gameOverCounter, 2) << c.what;
        EXPECT_TRUE(hub->gameOverPanel->activeSelf()) << c.what;
        EXPECT_TRUE(refs->is_game_over) << c.what;
        EXPECT_TRUE(wrapper->isInvoked) << c.what << ": the interstitial after an even count";
    }
}

TEST_F(NightAnswers, ATimeUpAfterCompletionIsIgnored) {
    manager->InitLevel(1, true);
    manager->RegisterDialogEvent();
    // The level has two steps, so two ends complete it.
    manager->InstructionEnd();
    manager->InstructionEnd();
    ASSERT_TRUE(manager->is_current_level_completed);
    manager->OnTimesUp();
    EXPECT_FALSE(VC::IS_LEVEL_FAILED);
    EXPECT_FALSE(hub->timesUpDialog->activeSelf());
    EXPECT_EQ(refs->gameOverCounter, 0);
}

TEST_F(NightAnswers, PauseStopsTheClockAndResumeStartsIt) {
    manager->InitLevel(0, true);
    manager->RegisterDialogEvent();
    hub->OnButtonPause(true);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(hub->PauseMenu->activeSelf());
    EXPECT_TRUE(refs->isPaused);
    hub->OnButtonResume();  // no ad layer: at once
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(hub->PauseMenu->activeSelf());
    EXPECT_FALSE(refs->isPaused);

    // The store's silent pause: no menu, the clock keeps its scale.
    manager->showPauseDialog = false;
    hub->OnButtonPause(false);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(hub->PauseMenu->activeSelf());
    EXPECT_TRUE(manager->showPauseDialog) << "the next pause shows its menu again";
}

// A story of one plan of three levels in this scene, the manager at its first.
class NightAdvance : public NightAnswers {
protected:
    void SetUp() override {
        NightAnswers::SetUp();
        store = GameObject::Create("store")->AddComponent<StoreManager>();
        // The plan visits levels 0, 1 and 0 again, so a position in the plan is not the same thing
        // as a level id. Position 1 is level 1, which is why one advance shows as 1 in both.
        store->level_plans = {LevelN{5, {0, 1, 0}}};
        table->levelSelectiveIds = {{0, ""}, {1, ""}};
        VC::CURRENT_STORY_LEVEL = 0;
        VC::CURRENT_LEVEL_ID_OF_LP = 0;
        VC::current_level_id = 0;
        manager->InitLevel(0, true);
        manager->RegisterDialogEvent();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
    // checks still run.
    void Complete() {
        manager->InstructionEnd();
        manager->InstructionEnd();
        ASSERT_TRUE(manager->is_current_level_completed);
    }
    // The default of -1 tells a position that was never saved from a saved position 0.
    int SavedPosition() const { return PlayerPrefs::GetInt(VC::current_plan_level_key, -1); }
    StoreManager* store = nullptr;
};

TEST_F(NightAdvance, NextAndThePreparationBehindTheScreenAdvanceOnce) {
    Complete();
    manager->OnLCStart();
    manager->OnNext();  // Next before the preparation 1.2 s on
    // At 60 frames a second this is 2.5 seconds, well past the preparation. If it advanced once
    // more after Next, the position would be 2.
    Frames(150);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 1);
    EXPECT_EQ(SavedPosition(), 1);
    EXPECT_EQ(NC_LevelManager::currentLevel, 1);
}

TEST_F(NightAdvance, TheHubsNextMovesThePlanOnAndLeavesTheRecord) {
    PlayerPrefs::SetInt(NC_LevelManager::kCompletedLevelKey, 4);
    // The saved record and the manager's copy are set alike, so that neither can overwrite the
    // other with a different number.
    manager->MaxCompletedLevel = 4;
    Complete();
    hub->OnCompleteNext();
    EXPECT_EQ(PlayerPrefs::GetInt("isNextLevel", 0), 1);
    Frames(40);
    EXPECT_EQ(SavedPosition(), 1) << "the next level of the plan, not the same one again";
    EXPECT_EQ(PlayerPrefs::GetInt(NC_LevelManager::kCompletedLevelKey, 0), 4) << "not the menu's 15";
}

TEST_F(NightAdvance, AnAdvanceWithoutNetworkWaitsForTheDialogsCloseAndTheLevelStaysDone) {
    Complete();
    Reachability::SetDeviceOnline(false);
    manager->OnNext();
    Frames(40);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 0);
    EXPECT_EQ(SavedPosition(), -1) << "nothing saved";
    EXPECT_TRUE(hub->networkDialog->activeSelf());
    // The network has to be back before the dialog closes, since the close is what tries the
    // advance again.
    Reachability::SetDeviceOnline(true);
    hub->OnNetworkDialogClosed();
    Frames(40);
    EXPECT_EQ(SavedPosition(), 1) << "the advance tried again";
    EXPECT_EQ(NC_LevelManager::currentLevel, 1);
}

TEST_F(NightAdvance, ASkipDeclinedStopsTheClockOnlyUnderThePauseMenu) {
    // The unpaused case goes first: nothing takes the pause menu down between passes, so the other
    // order would leave it up for the check that expects it hidden.
    for (bool paused : {false, true}) {
        refs->isPaused = paused;
        VC::IS_LEVEL_FAILED = false;
        Time::SetTimeScale(1);
        manager->SkipDeclined();
        EXPECT_EQ(Time::timeScale(), paused ? 0 : 1) << paused;
        EXPECT_EQ(hub->PauseMenu->activeSelf(), paused);
    }
    // The pause flag is still true from the last pass, so this also shows that a failed level
    // takes precedence over the pause menu.
    VC::IS_LEVEL_FAILED = true;  // after a failed level it is the game over
    manager->SkipDeclined();
    EXPECT_TRUE(hub->gameOverPanel->activeSelf());
}

TEST_F(NightAdvance, ANewLevelClearsTheLastGameOver) {
    manager->OnTimesUp();
    hub->OnMoreTimeClickNo();
    ASSERT_TRUE(NC_DialogUtils::isGameOvered);
    manager->InitLevel(1, true);
    EXPECT_FALSE(NC_DialogUtils::isGameOvered);
    // So the skip offers itself alone, not over a game-over panel of a level gone.
    hub->gameOverPanel->SetActive(false);
    hub->OnButtonGameOverSkip();
    EXPECT_TRUE(hub->unlock_level_dialog->activeSelf());
    EXPECT_FALSE(hub->gameOverPanel->activeSelf());
}

}  // namespace
}  // namespace wm::test
