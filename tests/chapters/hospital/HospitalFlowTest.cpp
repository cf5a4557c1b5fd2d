// The hospital's level machine on the generated scene: its texts, completion and the unlock
// of the next chapter, the advance behind the level-complete screen, the time-up and its
// offers, and the faults the flow must not have (late reports, early Next, lost network,
// unchecked ids and names).

#include <gtest/gtest.h>

#include <set>

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/HospitalSceneFixture.h"
#include "chapters/house/MomHouseInOutTrigger.h"
#include "engine/net/Reachability.h"

namespace {

using VC = VariableConstants;
using wm::PlayerPrefs;

class HospitalFlow : public wm::test::HospitalSceneFixture {};

TEST_F(HospitalFlow, TheSceneGivesTenTimedLevelsWhoseStepsShowEveryText) {
    Open(1);
    EXPECT_EQ(hospital()->maxLevelNo, 10);
    EXPECT_EQ(hospital()->moreTimeCounter, 0);
    struct Row {
        size_t texts, checklist, steps;
    };
    // The doctor's fetches and the nurse's walk are steps of their own; the scale shows "5.7 pounds" and the
    // receptionist's chat "Nurse making the slip" without one.
    const Row rows[] = {{8, 8, 8}, {3, 3, 3}, {7, 7, 6}, {4, 4, 4}, {3, 4, 4},
                        {6, 6, 7}, {4, 4, 3}, {3, 3, 4}, {3, 3, 3}, {6, 6, 6}};
    const std::set<int> shownByTheLevel[] = {{}, {}, {6}, {}, {}, {}, {2}, {}, {}, {}};
    auto* levels = hospital()->Levels();
    ASSERT_NE(levels, nullptr);
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Steps(level).size(), rows[level].texts);
        EXPECT_EQ(Checklist(level).size(), rows[level].checklist);
        const Level& data = levels->levels_data[static_cast<size_t>(level)];
        EXPECT_GT(data._level_time, 0);
        EXPECT_EQ(data._instructions.size(), rows[level].steps);
        // Each text shows at a step of its own or by the level's sequence, in order.
        std::set<int> shown = shownByTheLevel[level];
        int last = -1;
        for (const ::Instruction& step : data._instructions) {
            EXPECT_GE(step.instruction_id, last) << "texts in order";
            last = step.instruction_id;
            shown.insert(step.instruction_id);
        }
        EXPECT_EQ(shown.size(), rows[level].texts);
        EXPECT_EQ(*shown.rbegin(), static_cast<int>(rows[level].texts) - 1);
    }
    EXPECT_EQ(MsgArrayHospital::Instance()->msgList[4][0], "Injection to the baby. Hold the baby");
    EXPECT_EQ(Checklist(3)[0], "Pick up  baby");
    EXPECT_EQ(Checklist(6)[3], "Pick up  slip");
}

TEST_F(HospitalFlow, AStoryLevelStartsWithoutAStartDialogOnItsFirstTextAndChecklist) {
    MomHouseInOutTrigger::is_collider_1_enter = MomHouseInOutTrigger::is_collider_2_enter = true;  // a half crossing
    Open(1);
    EXPECT_FALSE(MomHouseInOutTrigger::is_collider_1_enter || MomHouseInOutTrigger::is_collider_2_enter)
        << "the house door's crossing is forgotten with the level";
    EXPECT_EQ(hospital()->currentLevel, 1);
    EXPECT_EQ(Instruction(), "Pick up the carry cot and enter the hospital");
    EXPECT_FALSE(Shows(hub()->mgsDialog)) << "no start dialog in the story";
    EXPECT_GT(CountDownTimer::Instance()->totalTime, 0) << "the countdown runs";
    EXPECT_EQ(Ticked(), 0) << "text 0 never ticks the checklist";
    hospital()->OnInstructionComplete();
    EXPECT_EQ(Instruction(), Steps(1)[1]);
    EXPECT_EQ(Ticked(), 1);
}

TEST_F(HospitalFlow, AMessageIdPastTheLevelsTextsKeepsTheTextAndStillTicks) {
    Open(8);
    const std::string before = Instruction();
    DialogUtils::SetMessage(3);  // the drive home: one past level 8's texts
    EXPECT_EQ(Instruction(), before);
    EXPECT_EQ(Ticked(), 1);
    DialogUtils::SetMessage(0);
    EXPECT_EQ(Instruction(), Steps(8)[0]);
    EXPECT_EQ(Ticked(), 1) << "id 0 never ticks";
}

TEST_F(HospitalFlow, ALevelMenuStartIsTitledByItsNumberAndWaitsForTheOk) {
    Open(1);
    PlayerPrefs::SetInt(VC::COMPLETED_LEVEL_HOSPITAL, 9);
    ReferenceManager_Hospital::MaxCompletedLevel = 9;
    VC::current_level_id = 4;
    hospital()->OnLevelSelected();
    EXPECT_EQ(hub()->dialogTitleTxt->text, "Level: 5");
    EXPECT_EQ(hub()->msgTxt->text, "Injection to the baby. Hold the baby");
    EXPECT_TRUE(Shows(hub()->mgsDialog));
    VC::current_level_id = 10;
    hospital()->OnLevelSelected();
    EXPECT_EQ(hospital()->currentLevel, 4) << "a button past the levels is refused";
    VC::current_level_id = 4;
    ReferenceManager_Hospital::MaxCompletedLevel = 3;
    hospital()->OnLevelSelected();
    EXPECT_EQ(hub()->dialogTitleTxt->text, "Level: 5") << "a locked level does not start";
}

// Completing the last level records the chapter and unlocks the next; a replay changes
// neither, and a skip of the last level unlocks it too.
TEST_F(HospitalFlow, TheLastLevelUnlocksThePuppyChapterOnCompletionOrSkip) {
    struct Case {
        const char* what;
        int position, record;
        bool skip;
        int savedRecord, puppy;
    };
    const Case cases[] = {
        {"completing level 9", 9, 9, false, 10, 1},
        {"replaying level 3", 3, 9, false, 9, 0},
        {"skipping level 9", 9, 9, true, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        PlayerPrefs::SetInt(VC::COMPLETED_LEVEL_HOSPITAL, c.record);
        Open(c.position);
        if (c.skip) {
            VC::is_unlocking_next_level = true;
            VC::hasRewarded = true;
            hospital()->OnRewarded();  // the skip's reward
        } else {
            ReportEverySteps();
        }
        EXPECT_EQ(PlayerPrefs::GetInt(VC::COMPLETED_LEVEL_HOSPITAL, -1), c.savedRecord);
        EXPECT_EQ(PlayerPrefs::GetInt("chapter_puppy", 0), c.puppy);
        EXPECT_EQ(Instruction(), "Done");
        const float handOver = c.skip ? 0.2f : 3.0f;
        Seconds(handOver - 0.1f);
        EXPECT_TRUE(hospital()->IsInvoking("OnLevelComplete")) << "the screen waits";
        Seconds(0.2f);
        EXPECT_FALSE(hospital()->IsInvoking("OnLevelComplete"));
    }
}

TEST_F(HospitalFlow, StepReportsAfterCompletionGiveNoSecondCompletion) {
    Open(8);
    hospital()->Invoke("OnInstructionComplete", 2);  // a drive's end still due
    ReportEverySteps();
    Seconds(4);
    hospital()->OnInstructionComplete();
    EXPECT_TRUE(hospital()->is_current_level_completed);
    EXPECT_EQ(Sent("sl_8_level_9_Pass"), 1) << "one hand-over, one pass event";
}

// The next plan entry in this scene is staged behind the screen and waits for Next; Next
// before the preparation advances once.
TEST_F(HospitalFlow, TheNextLevelIsStagedBehindTheScreenAndStartsOnNextOnce) {
    Open(2);
    ReportEverySteps();
    Seconds(3.1f);
    hospital()->OnLCStart();
    Seconds(1.6f);
    EXPECT_TRUE(VC::IS_FIRST_LEVEL);
    EXPECT_EQ(hospital()->currentLevel, 3) << "staged";
    EXPECT_EQ(PlayerPrefs::GetInt(VC::current_plan_level_key, -1), 3);
    const float levelTime = hospital()->current_level_obj->_level_time;
    EXPECT_NE(CountDownTimer::Instance()->totalTime, levelTime) << "its countdown waits";
    hospital()->OnDialogUtilsCallback(DialogUtils::CallbackType::Type_Complete_B_Next);
    Seconds(0.5f);
    EXPECT_FALSE(VC::IS_FIRST_LEVEL);
    EXPECT_FLOAT_EQ(CountDownTimer::Instance()->totalTime, levelTime) << "Next started it";

    ReportEverySteps();
    Seconds(3.1f);
    hospital()->OnLCStart();
    hospital()->OnDialogUtilsCallback(DialogUtils::CallbackType::Type_Complete_B_Next);
    hospital()->OnDialogUtilsCallback(DialogUtils::CallbackType::Type_Complete_B_Next);
    Seconds(2);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 4) << "one plan entry on, none skipped";
    EXPECT_EQ(hospital()->currentLevel, 4);
}

// Another scene's entry: ids of 100 and more save the step back during the screen, ids below
// 100 keep the new position; Next switches scene through the relay either way.
TEST_F(HospitalFlow, AnEntryOfAnotherSceneWaitsForNextWithItsOwnSavedPosition) {
    struct Case {
        const char* what;
        int entry, duringScreen;
    };
    const Case cases[] = {{"an id of another scene's hundreds", 205, 1}, {"an id below 100", 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open(1, {0, 1, c.entry});
        if (c.entry < 100) manager->level_plans[kPlan].type = 2;  // the plan plays in the shopping scene
        ReportEverySteps();
        Seconds(3.1f);
        hospital()->OnLCStart();
        Seconds(1.6f);
        EXPECT_FALSE(VC::IS_FIRST_LEVEL) << "the preparation undid itself";
        EXPECT_EQ(PlayerPrefs::GetInt(VC::current_plan_level_key, -1), c.duringScreen);
        hospital()->OnDialogUtilsCallback(DialogUtils::CallbackType::Type_Complete_B_Next);
        Seconds(0.5f);
        EXPECT_EQ(PlayerPrefs::GetInt(VC::current_plan_level_key, -1), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("Scene_no", -1), 2);
    }
}

TEST_F(HospitalFlow, AtThePlansEndNextMovesThePlanOnAndNeitherKeyMovesBefore) {
    Open(9);
    ReportEverySteps();
    Seconds(3.1f);
    hospital()->OnLCStart();
    Seconds(1.6f);
    EXPECT_EQ(PlayerPrefs::GetInt(VC::current_plan_key, -1), kPlan);
    EXPECT_EQ(PlayerPrefs::GetInt(VC::current_plan_level_key, -1), 9);
    hospital()->OnDialogUtilsCallback(DialogUtils::CallbackType::Type_Complete_B_Next);
    Seconds(0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(VC::current_plan_key, -1), kPlan + 1);
    EXPECT_EQ(PlayerPrefs::GetInt(VC::current_plan_level_key, -1), 0);
}

// Next with the network gone: nothing is saved, the network dialog shows, and its close
// runs the advance the level still owes.
TEST_F(HospitalFlow, TheNetworkDialogsCloseRetriesTheAdvanceThatFoundNoNetwork) {
    Open(2);
    ReportEverySteps();
    Seconds(3.1f);
    wm::Reachability::SetDeviceOnline(false);
    hospital()->OnDialogUtilsCallback(DialogUtils::CallbackType::Type_Complete_B_Next);
    Seconds(0.5f);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 2);
    EXPECT_EQ(PlayerPrefs::GetInt(VC::current_plan_level_key, -1), 2);
    EXPECT_TRUE(Shows(hub()->networkDialog));
    wm::Reachability::SetDeviceOnline(true);
    hub()->OnNetworkDialogClosed();
    Seconds(2);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 3);
    EXPECT_EQ(hospital()->currentLevel, 3);
}

TEST_F(HospitalFlow, ATimeUpDeclinedEndsOnTheGameOverPanelWithItsFailedEvent) {
    Open(1);
    CountDownTimer::Instance()->StartTimer(1);
    Seconds(2.5f);
    EXPECT_TRUE(Shows(hub()->timesUpDialog));
    EXPECT_EQ(hospital()->gameOverCounter, 1);
    hub()->OnMoreTimeClickNo();
    EXPECT_EQ(hospital()->gameOverCounter, 2);
    EXPECT_TRUE(Shows(hub()->gameOverPanel));
    EXPECT_EQ(Sent("sl_8_level_2_Failed"), 1);
}

TEST_F(HospitalFlow, WithMoreTimeUsedTheTimeUpIsGameOverAtOnce) {
    Open(1);
    hospital()->moreTimeCounter = 1;
    CountDownTimer::Instance()->StartTimer(1);
    Seconds(2.5f);
    EXPECT_FALSE(Shows(hub()->timesUpDialog));
    EXPECT_TRUE(Shows(hub()->gameOverPanel));
    EXPECT_EQ(hospital()->gameOverCounter, 2);
}

TEST_F(HospitalFlow, TheMoreTimeRewardShowsTheRewardDialogAndRestartsAtSixtySeconds) {
    Open(1);
    CountDownTimer::Instance()->StartTimer(1);
    Seconds(2.5f);
    hub()->OnMoreTimeClickYes();
    EXPECT_EQ(Sent("sl_8_level_2_ExtraTime"), 1);
    hospital()->isGettingMoreTime = true;
    VC::hasRewarded = true;
    hospital()->OnRewarded();
    EXPECT_TRUE(Shows(hub()->rewardDialog));
    hub()->OnRewardButtonOK();
    EXPECT_FLOAT_EQ(CountDownTimer::Instance()->totalTime, 60);
    EXPECT_FALSE(hospital()->isPaused);
    EXPECT_FALSE(hospital()->isGettingMoreTime);
}

// A chat's operations run by name only from the controller's method table.
TEST_F(HospitalFlow, AChatNamesOnlyOperationsOfTheMethodTable) {
    Open(1);
    hospital()->OnChatMessageEvent("Application.Quit");
    hospital()->OnChatMessageEvent("OnInstructionComplete");
    Seconds(0.2f);
    EXPECT_EQ(LevelManager::current_level_instruction, 1);
}

TEST_F(HospitalFlow, ABrokenHospitalTableStopsTheLoadWithOneLine) {
    MsgArrayHospital::Rows titles, steps, checklist;
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"{}", "no \"levels\""},
        {"{\"levels\": [{\"level\": 0, \"title\": \"t\", \"taskMsgList\": [], \"taskMsgList2\": []}]}", "level 1 is missing"},
        {"{\"levels\": [{\"level\": 12}]}", "from 0 to 9"},
        {"{\"levels\": [{\"level\": 0, \"title\": 3}]}", "title is not a text"},
    };
    for (const Case& c : cases) {
        try {
            MsgArrayHospital::Read(c.text, titles, steps, checklist);
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
