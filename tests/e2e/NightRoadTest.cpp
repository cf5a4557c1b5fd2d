// The night on the real game, from the home menu: the feeder level starts with its step and its
// countdown, pauses by the clock and resumes, completes by script to the level-complete screen,
// whose Next starts the next level of the plan; left alone that one times out, and its Retry
// plays it again after a reload with the story where it was. The autoplayer plays the night's
// levels by the mini-map marker.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

using nlohmann::json;
using wm::test::RunGame;

constexpr const char* kEnd = "call NightManager NC_LevelManager InstructionEnd\n";
constexpr int kFeederSteps = 6;  // milk, pour, flavour, pour, feeder, baby

std::string EveryStepEnded(int steps) {
    std::string ends;
    for (int i = 0; i < steps; ++i) ends += kEnd;
    return ends;
}

// The answers to `cmd` in the run, in order.
std::vector<json> All(const wm::test::ScriptRun& run, const std::string& cmd) {
    std::vector<json> found;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == cmd) found.push_back(a);
    return found;
}

bool Shows(const json& texts, const std::string& words) {
    for (const auto& t : texts.value("texts", json::array()))
        if (t.value("text", "").find(words) != std::string::npos) return true;
    return false;
}

TEST(NightRoad, TheFeederLevelPausesCompletesHandsOverTimesOutAndRetries) {
    const std::string data = wm::test::FreshDataDir();
    const std::string script = wm::test::SavedGameAt(10, 1) +
                               "tap MainMenu/Buttons/Play\n"
                               "wait-scene Night 30\n"
                               "wait-text \"Take the milk pack\" 20\n"
                               "time\ntexts\n"         // 0: the level runs
                               "tap \"II\"\nwait 1\n"  // the clock stops under the pause menu
                               "time\ntexts\n"         // 1
                               "wait 1\ntime\n"        // 2: still stopped
                               "tap \"Resume\"\nwait 4\n"
                               "time\n" +              // 3: running again
                               EveryStepEnded(kFeederSteps) +
                               "texts\npref completeLevel5\n"  // 2: "Done"
                               "wait 3.5\ntexts\n"             // 3: the level-complete screen
                               "wait 2\ntap \"No thanks\"\nwait 4\ntap \"Next\"\nwait-text \"Pick up the teddy\" 20\n"
                               "pref cp_level_key\n"
                               "wait-text \"Time's up!\" 200\n"
                               "tap \"No\"\nwait 1\ntexts\n"  // 4: the game-over panel
                               "tap \"Retry\"\nwait-scene Night 20\nwait-text \"Pick up the teddy\" 20\n"
                               "pref isRetring\npref cpKey\npref cp_level_key\npref completeLevel5\ntime\n";
    const auto run = RunGame(script, "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();

    const auto times = All(run, "time");
    const auto texts = All(run, "texts");
    const auto prefs = All(run, "pref");
    ASSERT_EQ(times.size(), 5u);
    ASSERT_EQ(texts.size(), 5u);
    ASSERT_EQ(prefs.size(), 6u);

    EXPECT_EQ(times[0]["timeScale"], 1);
    EXPECT_TRUE(Shows(texts[0], "Take the milk pack")) << texts[0].dump();
    EXPECT_EQ(times[1]["timeScale"], 0);
    EXPECT_TRUE(Shows(texts[1], "Resume")) << texts[1].dump();
    EXPECT_TRUE(Shows(texts[1], "Exit")) << texts[1].dump();
    EXPECT_FLOAT_EQ(times[2]["time"].get<float>(), times[1]["time"].get<float>()) << "the game clock stopped";
    EXPECT_EQ(times[3]["timeScale"], 1);

    EXPECT_TRUE(Shows(texts[2], "Done")) << texts[2].dump();
    EXPECT_EQ(prefs[0]["value"], 2) << "the level after level 1 is recorded";
    EXPECT_TRUE(Shows(texts[3], "Well done!")) << "the level-complete screen, 3 s on: " << texts[3].dump();
    EXPECT_EQ(prefs[1]["value"], 2) << "Next moved the plan on";

    EXPECT_TRUE(Shows(texts[4], "Retry")) << texts[4].dump();
    EXPECT_EQ(prefs[2]["value"], 0) << "the retry is consumed";
    EXPECT_EQ(prefs[3]["value"], 10);
    EXPECT_EQ(prefs[4]["value"], 2) << "the retry keeps the story where it was";
    EXPECT_EQ(prefs[5]["value"], 2) << "and the completed record: the retry writes nothing there";
    EXPECT_EQ(times[4]["timeScale"], 1);
    std::filesystem::remove_all(data);
}

// A first run's data folder with the story at `position` of `plan`: `before` on the home menu,
// Play, then `then` in the night. The folder goes afterwards.
wm::test::ScriptRun PlayTheNight(int plan, int position, const std::string& then, const std::string& before = "") {
    const std::string data = wm::test::FreshDataDir();
    auto run = RunGame(wm::test::SavedGameAt(plan, position) + before +
                           "tap MainMenu/Buttons/Play\nwait-scene Night 30\n" + then,
                       "--date 2026-06-01", data);
    std::filesystem::remove_all(data);
    return run;
}

// The autoplayer's one answer in a run; an empty object when it never answered.
json BotAnswer(const wm::test::ScriptRun& run) {
    const auto bot = All(run, "bot");
    return bot.size() == 1 ? bot[0] : json::object();
}

// The feeder level played by the autoplayer from the home screen, following the mini-map
// marker to each step's object: the pours run their bars, the feeder goes to the crying baby.
TEST(NightRoad, TheAutoplayerPlaysTheFeederLevelByTheMarker) {
    const auto run = PlayTheNight(10, 1, "wait-text \"Take the milk pack\" 20\nbot 1\npref completeLevel5\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    EXPECT_TRUE(BotAnswer(run).value("completed", false)) << BotAnswer(run).dump();
    EXPECT_EQ(All(run, "pref")[0]["value"], 2) << "the level is recorded as played through";
}

// The night's ten story levels from the start of the plan, played by the autoplayer from the
// home screen through the opening chat: the kid walks off after his juice, the toys are still
// lying about when their level comes, and after the door is locked the mother still walks on to
// her bed, so every later move returns her where she stood.
TEST(NightRoad, TheAutoplayerPlaysTheTenStoryLevelsFromTheOpeningChat) {
    const auto run = PlayTheNight(10, 0, "bot 10\npref completeLevel5\npref player_coins\npref cpKey\npref cp_level_key\n",
                                  "pref player_coins\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const json bot = BotAnswer(run);
    ASSERT_TRUE(bot.value("completed", false)) << bot.dump();
    const auto levels = bot.value("levels", json::array());
    ASSERT_EQ(levels.size(), 10u) << bot.dump();
    int paid = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_GT(levels[i].value("coins", 0), 0) << "level " << i + 1 << " pays: " << bot.dump();
        EXPECT_EQ(levels[i].value("level", 0), levels[0].value("level", 0) + static_cast<int>(i)) << bot.dump();
        paid += levels[i].value("coins", 0);
    }
    const auto prefs = All(run, "pref");
    ASSERT_EQ(prefs.size(), 5u);
    EXPECT_EQ(prefs[1]["value"], 10) << "the night's record counts the ten levels";
    const int before = prefs[0]["value"].is_number() ? prefs[0]["value"].get<int>() : 0;  // none yet on a first run
    EXPECT_EQ(prefs[2]["value"], before + paid) << "every level's coins are kept";
    EXPECT_GE(paid, 400);
    EXPECT_EQ(prefs[3]["value"], 10) << "still the night's plan";
    EXPECT_EQ(prefs[4]["value"], 9) << "the plan's position after its ten levels";
}

// The chore levels from their places in the later plans, each played by the autoplayer from the
// home screen: a plan's first position opens with a chat, a later one straight with the chore's
// step; the close-up's chore is done by finger and the level's number is recorded.
TEST(NightRoad, TheAutoplayerPlaysTheChoreLevelsFromTheirStoryPositions) {
    struct Case {
        const char* what;
        int plan, position, record;  // the story's place, and the night's record after the level
        const char* step;            // what the level asks at once; none when a chat comes first
    };
    const Case cases[] = {
        {"level 10: the living room floor, vacuumed", 12, 0, 11, nullptr},
        {"level 11: the microwave, wiped", 8, 0, 12, nullptr},
        {"level 12: the suitcase, packed", 8, 1, 13, "Pack the clothes in the suitcase"},
        {"level 13: the egg crate, filled", 8, 2, 14, "Put the eggs in their crate"},
        {"level 14: the microwave again, second in its plan", 12, 1, 15, "Wipe the microwave clean"},
        {"level 15: the floor again, from a house plan", 16, 3, 16, "Vacuum the living room floor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string asked = c.step ? "wait-text \"" + std::string(c.step) + "\" 20\n" : "";
        const auto run = PlayTheNight(c.plan, c.position, asked + "bot 1\npref completeLevel5\n");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
        const json bot = BotAnswer(run);
        EXPECT_TRUE(bot.value("completed", false)) << bot.dump();
        EXPECT_GT(bot.value("coins", 0), 0) << bot.dump();
        EXPECT_EQ(All(run, "pref")[0]["value"], c.record);
    }
}

}  // namespace
