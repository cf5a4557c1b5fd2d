// The house controller on a small house: the story opening, one level's completion and
// hand-over, the next level behind the level-complete screen and the plan's end.

#include <utility>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "core/CountDownTimer.h"
#include "core/LevelManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/LevelCompleteManager.h"
#include "frontend/TaskListManager.h"
#include "player/ChatingDialog3D.h"
#include "support/ChecklistRows.h"
#include "support/HouseOpeningFixture.h"

namespace {

using VC = VariableConstants;
using wm::PlayerPrefs;

// Shared driver for the tests below. A test writes its saved keys, opens the house, then steps
// frames and reads the singletons and PlayerPrefs. The helpers are static because all that they
// touch is global, so loops over cases call Restart() before each one to keep a case from seeing
// the previous one's state.
class HouseController : public wm::test::HouseOpeningFixture {
protected:
    // Opens the house at a story position and lets its opening run.
    void OpenAt(int plan, int position) {
        // Both keys are written before Load() so that the opening already finds them. Any other
        // saved key a test depends on, such as COMPLETED_LEVEL or CONTROL_TUTORIAL, likewise has
        // to be set before OpenAt().
        PlayerPrefs::SetInt(VC::current_plan_key, plan);
        PlayerPrefs::SetInt(VC::current_plan_level_key, position);
        Load();
        PassOpening();
    }

    // The opening as a new player meets it, until its level is up: the fixture's cut-scene has
    // no video, so it gives up after its 10 s; the rank panel is closed and the chat skipped as
    // soon as they show. Then a moment more, for any late step of the opening to show itself.
    static void PassOpening() {
        constexpr int kLongestOpening = 150;  // tenths of a second: the cut-scene's give-up, the fades
        // The loop ends as soon as a level object exists, so the 150 rounds are only an upper
        // bound of about 15 s. It doesn't fail on reaching that bound; a level that never came up
        // shows in the caller's own expectations.
        for (int tenth = 0; tenth < kLongestOpening && !house()->current_level_obj; ++tenth) {
            // Both checks are repeated every tenth, since neither the panel nor the chat need be
            // there at the start, and which of them shows depends on the plan and the saved keys.
            // The completed() check keeps a finished chat from being skipped a second time.
            if (manager()->badgeDetailsPanel->activeSelf()) CloseRankPanel();
            if (auto* chat = Chat(); chat && !chat->completed()) chat->OnChatingSkiped();
            Seconds(0.1f);
        }
        Seconds(1.5f);
    }

    // Gives null when the manager has no chat dialog or the dialog lacks the component, so
    // PassOpening() can poll it in any opening.
    static ChatingDialog3D* Chat() {
        return manager()->chat_dialog ? manager()->chat_dialog->GetComponent<ChatingDialog3D>() : nullptr;
    }

    static void Load() {
        const std::string file = std::string(WENDMOOR_TEST_DIR) + "/fixtures/house_controller.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(text.str(), file)["objects"], nullptr,
                                   wm::World::activeScene(), file);
    }

    // Turns seconds into frames at 60 per second, rounded to the nearest: 0.1 s is 6 frames and
    // 2.95 s is 177. Times that differ by less than a frame can't be told apart.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static ReferenceManager* house() { return ReferenceManager::Instance(); }
    static StoreManager* manager() { return StoreManager::Instance(); }
    static LevelCompleteManager* screen() { return LevelCompleteManager::Instance(); }
    static CountDownTimer* timer() { return CountDownTimer::Instance(); }
    // An unset key reads as -1, which sets "never written" apart from a stored 0. Expectations of
    // -1, as for SCENE_NO, rely on this.
    static int Pref(const char* key) { return PlayerPrefs::GetInt(key, -1); }
    // The screen counts as open once its Next action is set, whatever is visible. PressNext()
    // calls that same action directly, so it must come after the screen has opened, and it works
    // even while the button itself is still hidden.
    static bool ScreenOpen() { return static_cast<bool>(screen()->OnBtnNext); }
    static void PressNext() { screen()->OnBtnNext(); }
    // The rank panel's back button: the panel hides and the game manager's close action runs.
    static void CloseRankPanel() {
        manager()->badgeDetailsPanel->SetActive(false);
        // The action is taken out of the manager before it runs, so closing again can't run it
        // twice, and an action that sets a new one while running doesn't have it wiped afterwards.
        if (auto close = std::exchange(manager()->badDetailCloseAction, nullptr)) close();
    }

    // The analytics events sent so far whose names start with `prefix`.
    static std::vector<std::string> Sent(const std::string& prefix) {
        std::vector<std::string> names;
        for (const auto& e : wm::AnalyticsLog::Since(0)) {
            const std::string name = e.value("name", "");
            // The sdk check leaves out events logged for other receivers, which would otherwise
            // inflate the counts. rfind with position 0 matches only at the start of the name.
            if (e.value("sdk", "") == "analytics" && name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
    // Sent() matches by prefix, so asking for "..._Start" would also bring in a name like
    // "..._Started". The count then compares whole names.
    static int CountSent(const std::string& name) {
        const auto names = Sent(name);
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    static std::vector<std::string> Funnel() {
        auto names = Sent("SF_");
        std::erase(names, std::string(VC::SF_0_MainMenuLoaded));  // the game manager's own
        return names;
    }

    // The type-27 level's steps.
    static std::vector<Instruction>& Steps() { return house()->current_level_obj->_instructions; }
    // A step is judged reachable by its object's collider being enabled. Steps are numbered from
    // 0, and a level must be up, because Steps() goes through current_level_obj unchecked.
    static bool Usable(int step) {
        return Steps()[static_cast<size_t>(step)].instruction_object->GetComponent<wm::Collider>()->enabled();
    }
};

// With the cut-scene unwatched, all four opening events are expected in order; with it watched,
// the opening joins at the chat and sends only the last two. Either way the key ends at 1 and the
// level start is reported exactly once.
TEST_F(HouseController, TheFirstRunOpensWithTheCutSceneThenTheChatThenTheLevel) {
    struct Case {
        int cutSceneWatched;
        std::vector<std::string> funnel;
    };
    const Case cases[] = {
        {0, {"SF_1_GameLevelsStarted", "SF_2_CutSceneComplete", "SF_3_ChatCompleted", "SF_4_Level_1_Started"}},
        {1, {"SF_3_ChatCompleted", "SF_4_Level_1_Started"}},
    };
    for (const auto& c : cases) {
        Restart();
        PlayerPrefs::SetInt(VC::CUTSCENE_WATCHED, c.cutSceneWatched);
        OpenAt(0, 0);
        EXPECT_EQ(Funnel(), c.funnel) << "cut-scene watched " << c.cutSceneWatched;
        EXPECT_EQ(CountSent("sl_1_level_1_Start"), 1) << "set up once, though the chat's two fades overlap";
        EXPECT_EQ(Pref(VC::CUTSCENE_WATCHED), 1);
        EXPECT_EQ(house()->currentLevel, 0);
        EXPECT_FLOAT_EQ(timer()->totalTime, 100) << "the level runs with its countdown";
        EXPECT_FALSE(manager()->mCutScene->activeSelf());
    }
}

TEST_F(HouseController, APlanAfterTheFirstOpensWithTheRankPanelAndItsLevelWaitsForIt) {
    PlayerPrefs::SetInt(VC::current_plan_key, 1);
    PlayerPrefs::SetInt(VC::current_plan_level_key, 0);
    // Load() is used without OpenAt() here because PassOpening() would close the rank panel at
    // once. The two seconds of waiting show that the panel stays up and no level is made until it
    // is closed.
    Load();
    Seconds(2);
    EXPECT_TRUE(manager()->badgeDetailsPanel->activeSelf());
    EXPECT_EQ(house()->current_level_obj, nullptr);
    CloseRankPanel();
    PassOpening();
    EXPECT_FALSE(manager()->badgeDetailsPanel->activeSelf());
    EXPECT_EQ(house()->currentLevel, 2);
    EXPECT_FLOAT_EQ(timer()->totalTime, 120);
}

TEST_F(HouseController, CompletionSavesAtOnceOpensTheScreenLaterAndAdvancesBehindIt) {
    struct Case {
        bool skipped;
        float toScreen;
    };
    // Completion opens the screen 3 s later, or 0.2 s later when the level was skipped. Each
    // moment is checked from both sides: for 3 s, frame 177 must find the screen closed and frame
    // 183 must find it open.
    for (const Case c : {Case{false, 3.0f}, Case{true, 0.2f}}) {
        Restart();
        OpenAt(0, 0);
        VC::IS_SHOW_SKIP_LEVEL = c.skipped;
        house()->ShowCompleteDialog();
        EXPECT_EQ(Pref(VC::COMPLETED_LEVEL), 1) << "saved at once";
        Seconds(c.toScreen - 0.05f);
        EXPECT_FALSE(ScreenOpen()) << "skipped " << c.skipped;
        Seconds(0.1f);
        EXPECT_TRUE(ScreenOpen()) << "skipped " << c.skipped;
        // The preparation is due 1.3 s after the screen opens, at frame 258 for a played level.
        // This wait reaches frame 255, where the old position must still be saved, and the next
        // one reaches frame 261, where the new one must be.
        Seconds(1.2f);
        EXPECT_EQ(Pref(VC::current_plan_level_key), 0) << "skipped " << c.skipped;
        Seconds(0.1f);
        EXPECT_EQ(Pref(VC::current_plan_level_key), 1) << "skipped " << c.skipped;
        EXPECT_EQ(Pref(VC::current_plan_key), 0);
        EXPECT_TRUE(VC::IS_FIRST_LEVEL) << "the next level waits behind the screen";
        // The next level is already chosen, since its type 27 is current, but the timer still
        // holds the first level's 100 s instead of the new level's 90 s. Only Next hands the time
        // over.
        EXPECT_EQ(house()->currentLevel, 27);
        EXPECT_FLOAT_EQ(timer()->totalTime, 100) << "its countdown has not started";
    }
}

TEST_F(HouseController, NextStartsThePreparedLevelWithItsCountdownAtTheLevelsTime) {
    OpenAt(0, 0);
    house()->ShowCompleteDialog();
    // Five seconds cover the 3 s to the screen and the 1.3 s of preparation behind it, so Next is
    // pressed on a level that is ready.
    Seconds(5);
    PressNext();
    EXPECT_FALSE(VC::IS_FIRST_LEVEL);
    EXPECT_FLOAT_EQ(timer()->totalTime, 90);
    EXPECT_FLOAT_EQ(timer()->counter, 90);
    EXPECT_TRUE(Usable(0)) << "its first step is up";
    Seconds(3);
    EXPECT_NEAR(timer()->counter, 87, 1) << "and counts down";
}

// The presses fall right after the screen opens, close to the preparation and well after it. Next
// and the preparation can both move the story on, so whichever comes first, the position must rise
// by one only, and the new level must start once.
TEST_F(HouseController, NextAdvancesOncePerCompletedLevelWheneverItIsPressed) {
    // Seconds after the screen opens; the preparation behind it runs 1.2 s + 0.1 s in.
    for (const float pressAt : {0.0f, 1.25f, 2.0f}) {
        Restart();
        OpenAt(0, 0);
        VC::IS_SHOW_SKIP_LEVEL = true;  // the screen shows Next at once
        house()->ShowCompleteDialog();
        Seconds(0.25f);
        ASSERT_TRUE(ScreenOpen());
        Seconds(pressAt);
        PressNext();
        Seconds(0.2f);
        PressNext();  // a second press changes nothing
        Seconds(3);
        EXPECT_EQ(Pref(VC::current_plan_level_key), 1) << "Next at " << pressAt;
        EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 1) << "Next at " << pressAt;
        EXPECT_EQ(CountSent("sl_1_level_2_Start"), 1) << "Next at " << pressAt;
        EXPECT_EQ(house()->currentLevel, 27);
        EXPECT_FLOAT_EQ(timer()->totalTime, 90) << "Next at " << pressAt;
        EXPECT_LT(timer()->counter, 90) << "Next at " << pressAt;
    }
}

TEST_F(HouseController, AnInstructionListLevelCompletesOnceAfterItsLastOpenStep) {
    struct Case {
        const char* name;
        std::vector<int> doneEarly;
        int completions;  // step completions until the level is done
    };
    // The level has three steps. In order, three reports finish it. With step 1 already done, the
    // first report closes step 0 and jumps past step 1 to step 2, so the second report is the
    // last.
    const Case cases[] = {{"in order", {}, 3}, {"second done early", {1}, 2}};
    for (const auto& c : cases) {
        Restart();
        OpenAt(0, 1);
        ASSERT_EQ(house()->currentLevel, 27) << c.name;
        EXPECT_TRUE(Usable(0));
        for (const int step : c.doneEarly) Steps()[static_cast<size_t>(step)].is_completed = true;
        house()->OnInstructionComplete();
        EXPECT_EQ(LevelManager::current_level_instruction, c.doneEarly.empty() ? 1 : 2) << c.name;
        const int current = LevelManager::current_level_instruction;
        EXPECT_TRUE(Usable(current)) << c.name << ": the next open step is up";
        // Counting starts at 1 because one report was made above. Before each further report the
        // level must still be open, which catches a level that ends a step too soon.
        for (int i = 1; i < c.completions; ++i) {
            EXPECT_FALSE(house()->is_current_level_completed) << c.name;
            house()->OnInstructionComplete();
        }
        EXPECT_TRUE(house()->is_current_level_completed) << c.name;
        // Late reports of the same level change nothing.
        house()->OnInstructionComplete();
        house()->ShowCompleteDialog();
        Seconds(6);
        EXPECT_EQ(CountSent("sl_1_level_2_Pass"), 1) << c.name;
        // The record and the saved position are separate numbers: here the record becomes 3 while
        // the position moves from 1 to 2, and the plan's first level leaves 1 for both.
        EXPECT_EQ(Pref(VC::COMPLETED_LEVEL), 3) << c.name;
        EXPECT_EQ(Pref(VC::current_plan_level_key), 2) << c.name;
        EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 2) << c.name;
    }
}

// A level staged by its own chores completes by them: a stray step report (a pickup of a
// list level's object taken elsewhere) once ended it.
TEST_F(HouseController, AStepReportEndsNoLevelWithoutAnInstructionList) {
    Restart();
    OpenAt(0, 0);
    // The empty list is the point of the test: "no open step left" is trivially true of it, so a
    // check for that alone would end the level on the first report.
    ASSERT_TRUE(Steps().empty()) << "type " << house()->currentLevel;
    house()->OnInstructionComplete();
    EXPECT_FALSE(house()->is_current_level_completed);
}

// Finishing this level on a fresh save sets the record to 1. With 4 already stored it must stay 4,
// both in the saved key and in the controller, so the record only ever rises.
TEST_F(HouseController, AnEarlierLevelPlayedAgainLeavesTheRecordAlone) {
    PlayerPrefs::SetInt(VC::COMPLETED_LEVEL, 4);
    OpenAt(0, 0);
    house()->ShowCompleteDialog();
    EXPECT_EQ(Pref(VC::COMPLETED_LEVEL), 4);
    EXPECT_EQ(house()->MaxCompletedLevel, 4);
}

TEST_F(HouseController, TheEndOfAPlanMovesToTheNextPlanAndRequestsTheBonusScene) {
    // Position 1 is the last of plan 2. Unlike a move within a plan, nothing is saved behind the
    // screen and no level waits there; the step to plan 3, position 0 happens when Next is
    // pressed.
    OpenAt(2, 1);
    house()->ShowCompleteDialog();
    Seconds(5);
    EXPECT_EQ(Pref(VC::current_plan_key), 2) << "the preparation leaves the plan as it is";
    EXPECT_EQ(Pref(VC::current_plan_level_key), 1);
    EXPECT_FALSE(VC::IS_FIRST_LEVEL);
    PressNext();
    Seconds(0.2f);
    EXPECT_EQ(Pref(VC::current_plan_key), 3);
    EXPECT_EQ(Pref(VC::current_plan_level_key), 0);
    EXPECT_EQ(VC::ADDRESSABLE_SCENE_NAME, "BonusRunner");
}

TEST_F(HouseController, ANextLevelInAnotherSceneWaitsForNextAndGoesThroughTheRelay) {
    VC::CURRENT_SCENE_INDEX = 1;  // the relay accepts switches from the house
    OpenAt(1, 0);
    house()->ShowCompleteDialog();
    Seconds(5);
    // The preparation stores the new position but restores the one in memory, and no scene is
    // requested yet. Next then asks for scene 2 and must leave the position at 1, not advance it
    // again.
    EXPECT_EQ(Pref(VC::current_plan_level_key), 1) << "saved during the preparation";
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 0) << "put back in memory";
    EXPECT_EQ(Pref(VC::SCENE_NO), -1);
    PressNext();
    Seconds(0.15f);
    EXPECT_EQ(Pref(VC::current_plan_level_key), 1);
    EXPECT_EQ(Pref(VC::SCENE_NO), 2);
}

TEST_F(HouseController, TheChapterUnlocksWhenItsLastLevelIsDoneSkippedOrNot) {
    struct Case {
        int plan, position, recordBefore;
        bool skipped;
        int recordAfter, unlocked;
    };
    // In the second row the record is 6 before and after, so the unlock can't depend on the record
    // rising. In the last row -1 means that the unlock key was never written. No frames pass
    // before the checks, so both keys must be saved by the completion call itself.
    const Case cases[] = {
        {2, 1, 5, false, 6, 1},  // the last story level, played
        {2, 1, 6, true, 6, 1},   // the skip has raised the record already
        {2, 0, 4, false, 5, -1},  // not the last one
    };
    for (const auto& c : cases) {
        Restart();
        PlayerPrefs::SetInt(VC::COMPLETED_LEVEL, c.recordBefore);
        OpenAt(c.plan, c.position);
        VC::IS_SHOW_SKIP_LEVEL = c.skipped;
        house()->ShowCompleteDialog();
        EXPECT_EQ(Pref(VC::COMPLETED_LEVEL), c.recordAfter) << "record " << c.recordBefore;
        EXPECT_EQ(Pref("chapter_shoping"), c.unlocked) << "record " << c.recordBefore;
    }
}

TEST_F(HouseController, TheUseButtonShowsTheIconOfWhatTheRayRestsOn) {
    OpenAt(0, 0);
    struct Case {
        const char* hit;
        const char* parent;
        const char* held;
        bool milkAdded;
        const char* icon;
    };
    // The choice goes by object names, and what is held can change it: names are case-sensitive,
    // "Apple" is set under a "Foods" parent, and "Feeder" gives the feed icon only with
    // milk_pickup in hand and no milk added yet. Whatever has no icon of its own falls back to
    // "use".
    const Case cases[] = {
        {"SwitchWM", "", "", false, "machine"},
        {"OvenStart", "", "", false, "oven"},
        {"Cup2", "", "CoffeeMug", false, "cup"},
        {"Cup2", "", "coffeeMug", false, "use"},  // the mug's hand model is not what is held
        {"Cup2", "", "Feeder", false, "use"},
        {"basket", "", "", false, "basket"},
        {"Apple", "Foods", "", false, "food"},
        {"Toilet", "", "", false, "toilet"},
        {"toilet2", "", "", false, "toilet"},
        {"Feeder", "", "milk_pickup", false, "feed"},
        {"Feeder", "", "milk_pickup", true, "use"},
        {"Feeder", "", "Spoon", false, "use"},
        {"Feeder", "", "", false, "use"},
        {"WashEmpty", "", "Choosni", false, "wash"},
        {"WashEmpty", "", "", false, "hand"},
        {"WashEmptyHand", "", "Choosni", false, "hand"},
        {"Chair", "", "", false, "use"},
    };
    auto* use = house()->btnUse.get();
    for (const auto& c : cases) {
        auto* object = wm::GameObject::Create(c.hit);
        if (*c.parent) object->transform()->SetParent(wm::GameObject::Create(c.parent)->transform());
        auto* collider = object->AddComponent<wm::BoxCollider>();
        // An empty name stands for empty hands, so the flag and the held object are set together
        // and never disagree.
        house()->HasBabyItem = *c.held != 0;
        house()->BabyItem = *c.held ? wm::GameObject::Create(c.held) : nullptr;
        house()->isMilkAdded = c.milkAdded;
        // The button is hidden before each hit, so its being active afterwards is due to this hit
        // and not to an earlier case.
        use->SetActive(false);
        house()->onItemHit(collider);
        EXPECT_EQ(use->GetComponent<wm::Image>()->sprite, c.icon) << c.hit << " holding '" << c.held << "'";
        EXPECT_TRUE(use->activeSelf());
    }
}

TEST_F(HouseController, TheFunnelFollowsTheFirstPlanThroughItsHandOvers) {
    struct Case {
        int position;
        std::vector<std::string> atScreen, atNext;
    };
    const Case cases[] = {
        {0, {"SF_5_Level_1_Completed"}, {"SF_6_Level_2_Started"}},
        {1, {"SF_7_Level_2_Completed"}, {"SF_8_Level_3_Started"}},
        {2, {"SF_9_Level_3_Completed"}, {"SF_11_Level_4_Started"}},
        {3, {"SF_12_Level_4_Completed"}, {"SF_15_Level_5_Started"}},
        {4, {"SF_16_Level_5_Completed"}, {}},
    };
    for (const auto& c : cases) {
        Restart();
        OpenAt(0, c.position);
        // Taken after the opening, so the opening's own events are cut off. The events at the
        // screen start at this index, and those sent by Next start after them. The last position
        // expects none from Next, because the plan ends there.
        const size_t before = Funnel().size();
        house()->ShowCompleteDialog();
        Seconds(5);
        auto sent = Funnel();
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(before), sent.end()), c.atScreen)
            << "position " << c.position;
        PressNext();
        sent = Funnel();
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(before + c.atScreen.size()), sent.end()),
                  c.atNext)
            << "position " << c.position;
        // Gives the delayed calls left by the hand-over time to come due. One whose target can't
        // be found leaves a line in the log, which the loop below looks for.
        Seconds(2);
        for (const auto& line : log)
            EXPECT_EQ(line.find("couldn't be called"), std::string::npos) << "a delayed step went nowhere: " << line;
    }
}

TEST_F(HouseController, OnlyTheThirdLevelOfTheFirstPlanOffersTheBonusBoxAndItsClaimGivesNextBack) {
    for (const int position : {1, 2}) {
        Restart();
        OpenAt(0, position);
        house()->ShowCompleteDialog();
        Seconds(3.1f);
        const bool bonusBox = position == 2;
        EXPECT_EQ(VC::IS_SHOW_BONUS_REWARD, bonusBox) << "position " << position;
        // This has to be an assertion: the claim is called further down, and calling an empty
        // action would break the run instead of reporting the case.
        ASSERT_EQ(static_cast<bool>(screen()->onBonusRewarded), bonusBox) << "position " << position;
        if (!bonusBox) continue;
        screen()->onBonusRewarded();  // the store tutorial does not start
        EXPECT_TRUE(screen()->btn_next->activeSelf());
    }
}

TEST_F(HouseController, WithoutNetworkThePreparationSavesNothing) {
    OpenAt(0, 0);
    // The network goes only after the opening, so just the completion and its preparation run
    // offline. Five seconds is long enough for an online preparation to have saved position 1.
    wm::Reachability::SetDeviceOnline(false);
    house()->ShowCompleteDialog();
    Seconds(5);
    EXPECT_EQ(Pref(VC::current_plan_level_key), 0);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 0);
    EXPECT_FALSE(VC::IS_FIRST_LEVEL);
}

// A saved position the plans do not hold opens plan 1's first level, as the home menu does,
// and leaves the saved keys for the first advance to write.
TEST_F(HouseController, AStoryPositionWithoutALevelRestartsAtPlanOne) {
    struct Case {
        int plan, position;
    };
    // Plan 0 holds positions 0 to 4, so 5 is one past its end. Plan 3, position 0 is what
    // finishing plan 2 leaves saved, so it can occur in ordinary play. The last two rows cover
    // negative values.
    const Case cases[] = {{0, 5}, {3, 0}, {-1, 0}, {0, -2}};
    for (const auto& c : cases) {
        Restart();
        OpenAt(c.plan, c.position);
        EXPECT_EQ(VC::CURRENT_STORY_LEVEL, 1) << c.plan << "/" << c.position;
        EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 0) << c.plan << "/" << c.position;
        EXPECT_NE(house()->current_level_obj, nullptr) << c.plan << "/" << c.position;
        EXPECT_EQ(Pref(VC::current_plan_key), c.plan) << "nothing saved is lost";
        EXPECT_EQ(VC::ADDRESSABLE_SCENE_NAME, "") << c.plan << "/" << c.position;
    }
}

TEST_F(HouseController, ALevelChosenOutsideTheStoryWaitsForItsIntroMessage) {
    OpenAt(0, 0);
    house()->InitLevel(1, false);
    EXPECT_TRUE(house()->mgsDialog->activeSelf());
    EXPECT_EQ(house()->dialogTitleTxt->text, "Level: 1");
    // The 100 s still belong to the level opened before. The new level's 110 s arrive only when
    // the message is accepted.
    EXPECT_FLOAT_EQ(timer()->totalTime, 100) << "the new level's countdown waits";
    house()->OnMsgPositiveBtnClick();
    EXPECT_FALSE(house()->mgsDialog->activeSelf());
    EXPECT_FLOAT_EQ(timer()->totalTime, 110);
}

TEST_F(HouseController, TheFirstLevelWithTheControlTutorialPendingShowsItsTimeStandingStill) {
    PlayerPrefs::SetInt(VC::CONTROL_TUTORIAL, 0);
    OpenAt(0, 0);
    EXPECT_FLOAT_EQ(timer()->totalTime, 100) << "the clock shows the level's time";
    const float left = VC::REMAINING_TIME;
    Seconds(3);
    EXPECT_FLOAT_EQ(VC::REMAINING_TIME, left) << "and stands still while the tutorial plays";
    auto* tutorial = TutorialManager::Instance();
    EXPECT_TRUE(wm::Input::joystickHorizontalLocked());
    EXPECT_TRUE(tutorial->Tutorial_JoyStick->activeSelf());
    EXPECT_TRUE(tutorial->Tutorial_Trigger->activeSelf());
    EXPECT_FALSE(tutorial->DragField->activeSelf()) << "no turning yet";

    // The pacifier's first hit moves the tutorial on instead of showing the use button.
    auto* pacifier = wm::GameObject::Create("Choosni")->AddComponent<wm::BoxCollider>();
    // The same object is hit twice. The first hit is used up by the tutorial, raising its counter
    // to 1 and leaving the button hidden; the second leaves the counter alone and shows the button
    // as in normal play.
    house()->onItemHit(pacifier);
    EXPECT_EQ(tutorial->Tutorial_Counter, 1);
    EXPECT_FALSE(house()->btnUse->activeSelf());
    house()->onItemHit(pacifier);
    EXPECT_EQ(tutorial->Tutorial_Counter, 1);
    EXPECT_TRUE(house()->btnUse->activeSelf());

    house()->OnPositiveButton();  // as the tutorial does once its walk is done
    EXPECT_FLOAT_EQ(timer()->totalTime, 100);
}

TEST_F(HouseController, TheStepsOfAListLevelShowTheirTextsAndTickTheChecklist) {
    auto* texts = wm::GameObject::Create("Texts")->AddComponent<MsgArray>();
    Frames(1);  // its start fills the rows from the table file; this level's rows are the test's
    // The tables are indexed by level type, so 28 rows are needed for row 27 to exist. They must
    // be filled after the frame above, or the component's start would overwrite them.
    texts->taskMsgList.assign(28, {});
    texts->taskMsgList2.assign(28, {});
    texts->taskMsgList[27] = {"Go", "Pick the toy", "Open the box", "Put it in"};
    texts->taskMsgList2[27] = {"Toy", "Box", "In"};
    OpenAt(0, 1);
    auto* tasks = TaskListManager::Instance();
    for (int row = 0; row < 3; ++row) EXPECT_EQ(wm::test::LabelOf(*tasks, row), texts->taskMsgList2[27][row]);
    // Step n shows entry n + 1 of the first table, while checklist row n takes entry n of the
    // second. A row is ticked when its step comes up, not when it is finished: row 0 is ticked
    // from the start and row 1 after the first report.
    EXPECT_EQ(house()->currentTaskMsg->text, "Pick the toy");
    EXPECT_TRUE(tasks->IsTicked(0));
    EXPECT_FALSE(tasks->IsTicked(1));
    house()->OnInstructionComplete();
    EXPECT_EQ(house()->currentTaskMsg->text, "Open the box");
    EXPECT_TRUE(tasks->IsTicked(1));
    house()->OnInstructionComplete();
    house()->OnInstructionComplete();
    EXPECT_EQ(house()->currentTaskMsg->text, "Done!");
    EXPECT_TRUE(tasks->IsTicked(2));
}

TEST_F(HouseController, HidingTheDialogsKeepsTheHomeworkNotebookOnlyWhileItsLevelRuns) {
    OpenAt(0, 0);
    struct Case {
        int level;
        bool ended;
        bool notebookStays;
    };
    const Case cases[] = {
        {VC::LEVEL_KID_HOME_WORK, false, true},
        {VC::LEVEL_KID_HOME_WORK, true, false},
        {VC::LEVEL_KID_TOOTH_BRUSH, false, false},
    };
    auto* notebook = house()->not_pad_dialog.get();
    for (const auto& c : cases) {
        // The fields are set directly, without starting the levels, so the result depends only on
        // the level type and the end flag. Only the middle case starts with the flag set, and
        // there it has to be cleared.
        house()->currentLevel = c.level;
        house()->isGameOvered = c.ended;
        house()->mgsDialog->SetActive(true);
        notebook->SetActive(true);
        house()->HideAllDialogs();
        EXPECT_FALSE(house()->mgsDialog->activeSelf());
        EXPECT_EQ(notebook->activeSelf(), c.notebookStays) << c.level << (c.ended ? " ended" : " running");
        EXPECT_FALSE(house()->isGameOvered) << "an ended homework level clears its end with the notebook";
    }
}

TEST_F(HouseController, OnlyALaterPlansFirstLevelSpendsTheChatOnItsInterstitial) {
    struct Case {
        int plan;
        bool chatFlagLeft;  // the interstitial after the chat takes the flag
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        Restart();
        OpenAt(c.plan, 0);
        // The flag means something only once the chat is over, so the level must be up before it
        // is read. Otherwise a stalled opening could pass for a flag that was left alone.
        ASSERT_NE(house()->current_level_obj, nullptr) << "plan " << c.plan;
        EXPECT_EQ(VC::ISCHAT_LEVEL(), c.chatFlagLeft) << "plan " << c.plan;
    }
}

}  // namespace
