// The house run on its own (`--scene House`, no game manager): its level menu starts every
// level type a button of it plays, the verb sets up the others directly, and the bot ends a
// level played this way at its completion, with no level-complete screen and no coins; the
// bot plays those levels, and from the story the ones that light no glow.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/PlayabilityMatrix.h"
#include "support/GameProcess.h"

namespace {

using wm::test::LastAnswer;
using wm::test::RunGame;

constexpr int kButtonTypes = 25;  // the story's levels: the buttons from there on finish the chapter
constexpr int kLastType = 32;

// Whether the run's last `texts` answer shows a text at `path` that is not empty, or one
// that starts with `prefix` anywhere.
bool ShowsText(const wm::test::ScriptRun& run, const std::string& path, const std::string& prefix = "") {
    const auto texts = LastAnswer(run, "texts");
    for (const auto& t : texts["texts"]) {
        const std::string text = t.value("text", "");
        if (prefix.empty() ? t.value("path", "") == path && !text.empty() : text.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

TEST(LevelSelect, EveryTypeStartsWithItsIntroItsFirstStepAndItsGuidance) {
    for (int type = 0; type <= kLastType; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const auto run = RunGame("frames 30\nlevel-select " + std::to_string(type) +
                                     "\ntexts\nfind ReferenceManager/MapTarget\nfind MiniMapCanvas/MiniMap\n",
                                 "--scene House");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
        const auto answer = LastAnswer(run, "level-select");
        EXPECT_EQ(answer["type"], type);
        if (type < kButtonTypes) {
            EXPECT_EQ(answer["id"], type) << "the button of its story level";
            EXPECT_FALSE(answer.contains("direct"));
        } else {
            EXPECT_EQ(answer["direct"], true) << answer.dump();
        }
        EXPECT_TRUE(ShowsText(run, "", "Level: ")) << "the intro";
        EXPECT_TRUE(ShowsText(run, "Canvas/Instruction")) << "step 0";
        EXPECT_EQ(LastAnswer(run, "find")["active"], true) << "the mini-map with its marker";
    }
}

TEST(LevelSelect, RefusesWhatIsNoLevelTypeAndAHouseWithTheGameManager) {
    struct Case {
        std::string arg;
        const char* error;
    };
    for (const Case& c : {Case{"33", "from 0 to 32"}, Case{"-1", "from 0 to 32"}, Case{"two", "from 0 to 32"}}) {
        const auto run = RunGame("frames 30\nlevel-select " + c.arg + "\n", "--scene House");
        EXPECT_EQ(run.exitCode, 1) << c.arg;
        EXPECT_NE(LastAnswer(run, "level-select").value("error", "").find(c.error), std::string::npos) << c.arg;
    }
    const auto story = RunGame(wm::test::SavedGameAt(0, 1) + "tap MainMenu/Buttons/Play\nwait-scene House 20\n"
                                                             "level-select 1\n");
    EXPECT_EQ(story.exitCode, 1);
    EXPECT_NE(LastAnswer(story, "level-select").value("error", "").find("on its own"), std::string::npos);
}

// A type set up directly, with the control tutorial's key saved after the house started,
// plays its own countdown in minutes with no walking hint over it.
TEST(LevelSelect, ADirectlySetUpTypeCountsDownInMinutesWithoutTheTutorialOnceItIsDone) {
    for (int type : {kButtonTypes, kButtonTypes + 2, kLastType}) {
        SCOPED_TRACE("type " + std::to_string(type));
        const auto run = RunGame("frames 30\nset-pref control_t int 1\nlevel-select " + std::to_string(type) +
                                     "\ntap Dialogs/Message/Box/OK\nframes 60\ntexts\nfind TutorialCanvas/JoyStickHint\n",
                                 "--scene House");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
        EXPECT_FALSE(ShowsText(run, "", "00")) << "the countdown runs";
        EXPECT_TRUE(ShowsText(run, "", "min")) << "the countdown's unit";
        EXPECT_FALSE(ShowsText(run, "", "Walk with the joystick"));
        EXPECT_EQ(LastAnswer(run, "find")["active"], false);
    }
}

TEST(LevelSelect, TheBotEndsAStandAloneLevelAtItsCompletionWithoutCoins) {
    const auto run = RunGame("frames 30\nlevel-select 1\nbot 1 200\npref player_coins\n", "--scene House");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bot = LastAnswer(run, "bot");
    EXPECT_EQ(bot["completed"], true) << bot.dump();
    EXPECT_EQ(bot["standalone"], true);
    EXPECT_EQ(bot["coins"], 0);
    EXPECT_EQ(bot["level"], 2) << "the button's level number";
    const auto coins = LastAnswer(run, "pref")["value"];
    EXPECT_TRUE(coins.is_null() || coins == 0) << "nothing paid: " << coins.dump();
}

// A script's first line may choose the level: it waits for the house's menu as a player would,
// rather than setting the level up under the house's opening.
TEST(LevelSelect, AScriptsFirstLineChoosesALevelThatThenPlays) {
    const auto run = RunGame("level-select 1\ntap Dialogs/Message/Box/OK\nbot 1 200\n", "--scene House");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    EXPECT_EQ(LastAnswer(run, "level-select")["id"], 1) << "chosen from the menu";
    EXPECT_EQ(LastAnswer(run, "bot")["completed"], true) << LastAnswer(run, "bot").dump();
}

// The kid's, the bath's, the kitchen's, the laundry's and the mother's level types, played by the
// bot through the house's own menu (or set up directly) as a person would: by the glow, else by the
// mini-map marker, trying what is at it in turn; the homework's notebook is marked answer by
// answer. Each prints its line of the playability matrix, coins "none": the house on its own pays
// nothing. A level ends by its own last step, every row of its checklist ticked, not by a use
// that belongs to another level.
TEST(LevelSelect, TheBotPlaysTheKidsTheBathsAndTheMothersLevelsToTheirCompletion) {
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                     26, 27, 28, 29, 30, 31, 32}) {
        SCOPED_TRACE("type " + std::to_string(type));
        const auto run = RunGame("frames 30\nlevel-select " + std::to_string(type) + "\ntime\nbot 1 300\ntime\n" +
                                     wm::test::ChecklistProbe(),
                                 "--scene House");
        wm::test::PrintMatrixLine(type, "level-select", run, "none");
        const auto bot = LastAnswer(run, "bot");
        EXPECT_EQ(bot["completed"], true) << bot.dump();
        const auto checklist = wm::test::ChecklistOf(run);
        EXPECT_GT(checklist.rows, 0) << "the checklist shows at the end";
        EXPECT_EQ(checklist.unticked, std::vector<int>{}) << "rows left unticked at the completion";
        EXPECT_EQ(run.stderrText.find("' does not exist"), std::string::npos)
            << "every animator the level drives knows the parameters it is given:\n" << run.stderrText;
        if (type < kButtonTypes) {
            EXPECT_EQ(bot["level"], type + 1) << "the button's level number";
        }
    }
}

// The same levels from the story, where the levels past the first four light no hint glow:
// the bot goes from its saved plan position through the menu's Play (and the rank panel that
// opens a plan) to the level-complete screen, which pays the coins.
TEST(LevelSelect, TheStoryPlaysTheLevelsThatLightNoGlowToTheirPaidEnd) {
    struct Story {
        int type, plan, position;
    };
    for (const Story& s : {Story{3, 0, 3}, Story{5, 1, 0}, Story{7, 1, 2}, Story{9, 1, 4}}) {
        SCOPED_TRACE("type " + std::to_string(s.type));
        const std::string data = wm::test::FreshDataDir();
        const auto run = RunGame(
            wm::test::SavedGameAt(s.plan, s.position) +
                "tap MainMenu/Buttons/Play\nwait-scene House 30\nbot 1 300\npref player_coins\n",
            "--date 2026-06-01", data);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
        const auto bot = LastAnswer(run, "bot");
        EXPECT_EQ(bot["completed"], true) << bot.dump();
        EXPECT_GT(bot.value("coins", 0), 0) << bot.dump();
        EXPECT_EQ(LastAnswer(run, "pref")["value"], bot["coins"])
            << "what it reports is what the level paid";
        std::filesystem::remove_all(data);
    }
}

}  // namespace
