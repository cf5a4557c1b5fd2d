// The first levels from a fresh install, through the real game: the age gate, the home
// scene's loading bar, Play, the relay, the house, the cut-scene, the chat and the control
// tutorial, the pacifier level and the diaper change played by the autoplayer, the
// level-complete screen's pay and Next; a second start; and the first level left alone until
// it fails, with extra time, game over and retry.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::RunGame;
using wm::test::ScriptRun;

// The answer to the command on script line `i` (0-based), null past the end.
const nlohmann::json& Answer(const ScriptRun& run, size_t i) {
    static const nlohmann::json none;
    return i < run.answers.size() ? run.answers[i] : none;
}

// The answer of the last command named `cmd` (and, for pref, of key `key`).
nlohmann::json Last(const ScriptRun& run, const std::string& cmd, const std::string& key = "") {
    nlohmann::json found;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == cmd && (key.empty() || a.value("key", "") == key)) found = a;
    return found;
}

bool Shows(const nlohmann::json& texts, const std::string& words) {
    return texts.dump().find(words) != std::string::npos;
}

// Born on 1 June 1996 and asked on 1 June 2026: 30 years old.
const char* kAgeThirty =
    "frames 1\n"
    "select \"Canvas/AgeCheckPanel/Day\" \"1\"\n"
    "select \"Canvas/AgeCheckPanel/Month\" \"6\"\n"
    "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\n"
    "tap \"OK\"\n";

// From the home scene's loading bar to the house through the relay.
const char* kPlayToHouse =
    "wait-scene Home 5\n"
    "wait 5.2\n"
    "tap MainMenu/Buttons/Play\n"
    "wait-scene SceneSwitcher 2\n"
    "wait-scene House 5\n";

TEST(FirstLevelRoad, AFreshInstallPlaysTheFirstTwoLevelsIsPaidForEachAndGoesOnToTheThird) {
    const std::string data = wm::test::FreshDataDir();
    const auto first = RunGame(std::string(kAgeThirty) + kPlayToHouse +
                                   "bot 2 240\n"
                                   "pref agekey\npref control_t\npref completeLevel\npref player_coins\n"
                                   "pref cpKey\npref cp_level_key\npref mcutscene\n"
                                   "tap Next\nwait 3\ntexts\nbuttons\n",
                               "--date 2026-06-01", data);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText << "\n" << first.answers.back().dump();
    const auto bot = Last(first, "bot");
    EXPECT_EQ(bot["completed"], true);
    // Each paid the reward of a level finished with more than four fifths of its time left.
    EXPECT_EQ(bot["levels"], (nlohmann::json{{{"level", 1}, {"coins", 60}}, {{"level", 2}, {"coins", 60}}}));
    EXPECT_EQ(Last(first, "pref", "agekey")["value"], 30);
    EXPECT_EQ(Last(first, "pref", "control_t")["value"], 1);
    EXPECT_EQ(Last(first, "pref", "completeLevel")["value"], 2);
    EXPECT_EQ(Last(first, "pref", "player_coins")["value"], 120);
    EXPECT_EQ(Last(first, "pref", "cpKey")["value"], 0);
    EXPECT_EQ(Last(first, "pref", "cp_level_key")["value"], 2) << "the story moved on behind the screen";
    EXPECT_EQ(Last(first, "pref", "mcutscene")["value"], 1) << "the cut-scene was skipped and counted";
    const auto texts = Last(first, "texts")["texts"];
    EXPECT_TRUE(Shows(texts, "Find out yellow and blue truck")) << texts.dump() << ": level 3's first instruction";
    EXPECT_FALSE(Shows(Last(first, "buttons")["buttons"], "Next")) << "the screen has closed";

    // A second start: no gate, no cut-scene, no tutorial; the story resumes at level 3.
    const auto second = RunGame(std::string("frames 1\nfind Canvas/AgeCheckPanel\n") + kPlayToHouse +
                                    "wait 4\ntexts\nfind TutorialCanvas/JoyStickHint\n",
                                "--date 2026-06-01", data);
    ASSERT_EQ(second.exitCode, 0) << second.stderrText << "\n" << second.answers.back().dump();
    EXPECT_EQ(Answer(second, 1)["active"], false);
    const auto later = Last(second, "texts")["texts"];
    EXPECT_FALSE(Shows(later, "SKIP")) << later.dump();
    EXPECT_EQ(Last(second, "find")["active"], false);
    std::filesystem::remove_all(data);
}

TEST(FirstLevelRoad, LeftAloneTheLevelTimesOutAndItsExtraTimeGameOverAndRetryWork) {
    const std::string data = wm::test::FreshDataDir();
    // Past the tutorial and the cut-scene before: the first level starts after its chat.
    const auto run = RunGame(std::string(kAgeThirty) +
                                 "set-pref control_t int 1\nset-pref mcutscene int 1\n" + kPlayToHouse +
                                 "wait 10\ntap \"Chating3D(Clone)/UI/Skip\"\n"
                                 "wait-text \"Time's up!\" 130\n"
                                 "tap Yes\nwait-text \"60 more seconds\" 10\ntap OK\ntime\n"
                                 "wait-text \"Time's up!\" 70\ntime\n"
                                 "tap No\nwait-text \"Game over\" 5\n"
                                 "tap Retry\nwait 2\ntexts\nevents\n",
                             "--date 2026-06-01 --ads fill --frame-ms 50", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    std::vector<double> times;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == "time") times.push_back(a["time"].get<double>());
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[1] - times[0], 60, 1.5) << "the reward restarts the countdown at 60 s";
    EXPECT_FALSE(Shows(Last(run, "texts")["texts"], "Game over")) << "the retry closed the panel";
    EXPECT_TRUE(Shows(Last(run, "events"), "sl_1_level_1_Retry")) << "and set the level up again";
    std::filesystem::remove_all(data);
}

}  // namespace
