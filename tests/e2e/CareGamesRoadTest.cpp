// The care mini-games from the home scene's mini-games panel: the bot plays each to its end,
// the level-complete screen pays 100 coins, and the relay brings back the home scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

constexpr int kPlan = 3, kPosition = 0;  // far enough into the story for every entry
// Checked three ways after the game: the scene the script waits for, the saved Scene_no and the
// active scene's index.
constexpr int kHomeScene = 8;

// An answer whose value is not a number, null included, reads as 0, so an unset pref fails its
// comparison instead of throwing from get.
int Int(const nlohmann::json& answer) {
    const auto& v = answer["value"];
    return v.is_number() ? v.get<int>() : 0;
}

struct Game {
    const char* entry;  // the panel's entry
    const char* scene;
    int id;             // its CURRENT_MINI_GAME
};

class CareGamesRoad : public testing::TestWithParam<Game> {};

TEST_P(CareGamesRoad, ThePanelOpensTheGameTheBotPlaysItThroughAndTheScreenPaysBeforeHome) {
    const Game& game = GetParam();
    const std::string data = wm::test::FreshDataDir();
    // The prefs are set before the wait for Home so that the scene starts from them, and the 5.2 s
    // wait lets its loading bar finish before the first tap. The two pref commands at the end fix
    // the order in which the answers are indexed below.
    const std::string script = wm::test::kPastTheAgeGate +
                               "set-pref control_t int 1\nset-pref mcutscene int 1\nset-pref cpKey int " +
                               std::to_string(kPlan) + "\nset-pref cp_level_key int " + std::to_string(kPosition) +
                               "\nset-pref total_keys int 20\nset-pref player_coins int 40\nwait-scene Home 5\nwait 5.2\n"
                               "tap MainMenu/Buttons/Events\nframes 2\n"
                               "tap GameManager/EventsPanel/Entries/" + game.entry + "\nframes 2\n"
                               "tap GameManager/EventsPanel/Details/Play\n"
                               "wait-scene " + game.scene + " 15\nbot\n"
                               "wait-scene " + std::to_string(kHomeScene) + " 15\n"
                               "scene\npref player_coins\npref Scene_no\n";
    const auto run = wm::test::RunGame(script, "--date 2026-06-01", data);
    // A failed ASSERT leaves the test at once and the data folder stays on disk; a failed EXPECT
    // still reaches the removal.
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bot = wm::test::LastAnswer(run, "bot");
    EXPECT_EQ(bot["completed"], true) << bot.dump();
    EXPECT_EQ(bot["minigame"], game.id);
    EXPECT_EQ(bot["coins"], 100) << "the screen's pay, the doubling declined";
    const auto prefs = wm::test::AnswersTo(run, "pref");
    ASSERT_EQ(prefs.size(), 2u);
    // The 40 coins set by the script plus the 100 paid.
    EXPECT_EQ(Int(prefs[0]), 140);
    EXPECT_EQ(Int(prefs[1]), kHomeScene);
    EXPECT_EQ(wm::test::LastAnswer(run, "scene")["active"]["index"], kHomeScene);
    std::filesystem::remove_all(data);
}

// The scene name becomes the test's suffix, so each Game listed needs a different scene, written
// in letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Games, CareGamesRoad, testing::Values(Game{"Game1", "MotherChildCareScene", 1}),
                         [](const testing::TestParamInfo<Game>& info) { return std::string(info.param.scene); });

}  // namespace
