// The boosters and the plan picker: the spawner keeps a few boosters alive at most, a touched
// time-based booster lasts its timer, and the picker stays within the plans and their levels.

#include <gtest/gtest.h>

#include <string>

#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frontend/BoosterManager.h"
#include "frontend/HomeSceneFixture.h"
#include "frontend/TextHandler.h"
#include "frontend/TimeBasedBooster.h"
#include "support/GameProcess.h"

namespace {

using VC = VariableConstants;

// Builds boosters by hand and lets counted frames stand for time, sixty to the second, so timer
// limits can be checked from both sides. The picker test opens the home scene instead and reads
// the picker's static fields after each run of button presses. The two home screen tests start the
// game with a command script and read its answers back, so the order of the find commands fixes
// which answer each index means.
class Boosters : public wm::test::PrefsFixture {
protected:
    // The template is switched off before it gets its booster component, so it is no active
    // booster itself. It hangs under the manager, yet the counts of 0 and 1 expected below leave
    // it out.
    BoosterManager* Spawner() {
        auto* manager = wm::GameObject::Create("Boosters")->AddComponent<BoosterManager>();
        auto* templ = wm::GameObject::Create("Template", manager->transform());
        templ->SetActive(false);
        templ->AddComponent<TimeBasedBooster>();
        manager->timeBasedBoosterPrefab = templ;
        manager->spawnPositions = {{1, 0, 1}, {2, 0, 2}};
        return manager;
    }
};

TEST_F(Boosters, TheTimerSpawnsEveryIntervalButKeepsOnlyAFewAlive) {
    BoosterManager* manager = Spawner();
    // 302 frames are just over five seconds: enough for the first spawn, too few for a second.
    Frames(60 * 5 + 2);
    EXPECT_EQ(manager->LiveBoosters(), 1);
    Frames(60 * 60);  // a minute of boosters nobody touches
    // The limit is read from the manager, so it can change without an edit here as long as a
    // minute of spawning reaches it.
    EXPECT_EQ(manager->LiveBoosters(), manager->maxLiveBoosters);
}

TEST_F(Boosters, ATouchedTimeBoosterLastsItsTimerAndASecondTouchStartsItAgain) {
    auto* object = wm::GameObject::Create("Booster");
    auto* booster = object->AddComponent<TimeBasedBooster>();
    Frames(1);
    EXPECT_EQ(object->transform()->position(), glm::vec3(0)) << "no spawn points: it stays";
    booster->ActivateBooster();
    // The second touch comes at 6 s and the check at 12 s. A ten-second timer still counting from
    // the first touch would have ended by then; counted from the second it has 4 s left.
    Frames(60 * 6);
    booster->ActivateBooster();
    Frames(60 * 6);
    EXPECT_TRUE(booster->isActive) << "ten seconds from the second touch";
    Frames(60 * 5);
    // The booster has destroyed its object by now, 11 s after the second touch, so the test looks
    // it up by path and leaves the old pointers alone.
    EXPECT_EQ(wm::World::FindByPath("Booster"), nullptr);
}

TEST_F(Boosters, AnUnknownTypeSpawnsNothingAndSaysSo) {
    BoosterManager* manager = Spawner();
    manager->SpawnSpecificBooster(static_cast<BoosterType>(7));
    EXPECT_EQ(manager->LiveBoosters(), 0);
    // std::find compares whole entries, so the logged line must match this text exactly.
    EXPECT_NE(std::find(log.begin(), log.end(), "Invalid booster type selected."), log.end());
}

using PlanPicker = wm::test::HomeSceneFixture;

// The home scene's plans: 22 of them, the first of five levels.
TEST_F(PlanPicker, StaysWithinSeventeenPlansAndThePlansLevels) {
    // The stored place counts from zero and the picker from one: 0 and 3 show as plan 1, level 4.
    Open(0, 3);
    auto* picker = wm::GameObject::Create("Picker")->AddComponent<TextHandler>();
    Frames(1);
    EXPECT_EQ(TextHandler::storylevel, 1);
    EXPECT_EQ(TextHandler::level, 4);
    // The first press goes from level 4 to 5; the other four must change nothing.
    for (int i = 0; i < 5; ++i) picker->OnBtnLevelRight();
    EXPECT_EQ(TextHandler::level, 5) << "the plan's five levels";
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 4);
    picker->OnBtnSLRight();
    EXPECT_EQ(TextHandler::level, 1) << "a new plan starts at its first level";
    // The picker is on plan 2 here, so thirty presses would lead to 32 without a limit. It stops
    // at 17, although the scene has more plans.
    for (int i = 0; i < 30; ++i) picker->OnBtnSLRight();
    EXPECT_EQ(TextHandler::storylevel, 17);
    EXPECT_EQ(VC::CURRENT_STORY_LEVEL, 16);
    for (int i = 0; i < 30; ++i) picker->OnBtnSLLeft();
    EXPECT_EQ(TextHandler::storylevel, 1);
    picker->OnBtnLevelLeft();
    EXPECT_EQ(TextHandler::level, 1);
}

}  // namespace

namespace {

using wm::test::AnswersTo;
using wm::test::RunGame;

// Offline, Play only shows the network dialog; its OK hides it once.
TEST(OldHomeScreen, OfflinePlayShowsOnlyTheNetworkDialog) {
    const std::string home = "Canvas/OldHome/";
    // The four finds look at the dialog after OK, the dialog and the bar after Play, and the
    // dialog after two close calls, the second of which meets a dialog already hidden. The wait
    // gives a scene wrongly chosen by the slider time to open before the scene is asked for.
    const auto run = RunGame("frames 2\ntap " + home + "NetworkDialog/OK\nfind " + home + "NetworkDialog\n" +
                                 "tap " + home + "Buttons/Play\nfind " + home + "NetworkDialog\nfind " + home + "Bar\n" +
                                 "call " + home.substr(0, home.size() - 1) + " HomeMenu OnNetworkDialogClosed\n"
                                 "call Canvas/OldHome HomeMenu OnNetworkDialogClosed\nfind " + home + "NetworkDialog\n"
                                 "call Canvas/OldHome SliderPanel OnSliderClick 3\n"
                                 "call Canvas/OldHome SliderPanel OnSliderClick -1\nwait 2\nscene\n",
                             "--scene Widgets --offline");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto finds = AnswersTo(run, "find");
    // This stops the test before the indexes below could read past the answers.
    ASSERT_EQ(finds.size(), 4u);
    EXPECT_EQ(finds[0]["active"], false) << "closed";
    EXPECT_EQ(finds[1]["active"], true) << "Play offline shows it again";
    EXPECT_EQ(finds[2]["active"], false) << "and no loading bar";
    EXPECT_EQ(finds[3]["active"], false);
    EXPECT_NE(AnswersTo(run, "scene").back().dump().find("Widgets"), std::string::npos) << "no slider choice 3 or -1";
}

// Online, Play shows the loading bar and the house opens as soon as it has loaded.
TEST(OldHomeScreen, OnlinePlayShowsTheBarAndOpensTheHouse) {
    // Nothing below names House, so its opening is covered by wait-scene and the zero exit code
    // alone.
    const auto run = RunGame("frames 2\ntap Canvas/OldHome/Buttons/Play\nwait 0.5\nfind Canvas/OldHome/Bar\n"
                             "find Canvas/OldHome/Buttons\nwait-scene House 6\n",
                             "--scene Widgets");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto finds = AnswersTo(run, "find");
    ASSERT_EQ(finds.size(), 2u);
    EXPECT_EQ(finds[0]["active"], true);
    EXPECT_EQ(finds[1]["active"], false);
}

}  // namespace
