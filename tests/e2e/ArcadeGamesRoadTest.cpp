// The arcade mini-games opened from the mini-games panel, in the home scene or during a
// story chapter: the bot plays each to its end, the level-complete screen pays 100 coins, and
// the relay brings back the scene the game was opened from; the row sort played in its own scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

constexpr int kPlan = 3, kPosition = 0;  // far enough into the story for every entry
constexpr int kHomeScene = 8, kPlanScene = 1;  // that plan's levels are in the house

int Int(const nlohmann::json& answer) {
    const auto& v = answer["value"];
    return v.is_number() ? v.get<int>() : 0;
}

struct Game {
    const char* entry;  // the panel's entry
    const char* scene;
    int id;             // its CURRENT_MINI_GAME
    bool fromStory;     // opened during the plan's level rather than in the home scene
    int racers = 0;     // a race's field, whose finishing rank is kept in "PlayerRank"
};

std::string Opening(const Game& game) {
    if (!game.fromStory)
        return "tap MainMenu/Buttons/Events\nframes 2\ntap GameManager/EventsPanel/Entries/" + std::string(game.entry) +
               "\nframes 2\ntap GameManager/EventsPanel/Details/Play\n";
    // The panel lives on the game manager, which stays loaded in the chapters.
    return "tap MainMenu/Buttons/Play\nwait-scene " + std::to_string(kPlanScene) + " 15\nframes 120\n" +
           "call GameManager/EventsPanel MiniGamesPanel OnMiniGamePressed " + std::to_string(game.id) +
           "\ncall GameManager/EventsPanel MiniGamesPanel OnMiniGamePlay 0\n";
}

class ArcadeGamesRoad : public testing::TestWithParam<Game> {};

TEST_P(ArcadeGamesRoad, TheBotPlaysTheGameThroughTheScreenPaysAndTheGameReturnsWhereItWasOpened) {
    const Game& game = GetParam();
    const int back = game.fromStory ? kPlanScene : kHomeScene;
    const std::string data = wm::test::FreshDataDir();
    // The balances are set before the home scene reads them.
    const std::string script = wm::test::kPastTheAgeGate +
                               "set-pref control_t int 1\nset-pref mcutscene int 1\nset-pref cpKey int " +
                               std::to_string(kPlan) + "\nset-pref cp_level_key int " + std::to_string(kPosition) +
                               "\nset-pref total_keys int 20\nset-pref player_coins int 40\nwait-scene Home 5\nwait 5.2\n" +
                               Opening(game) + "wait-scene " + game.scene + " 15\nbot\n" + "wait-scene " +
                               std::to_string(back) + " 15\nscene\npref player_coins\npref Scene_no\npref PlayerRank\n";
    const auto run = wm::test::RunGame(script, "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bot = wm::test::LastAnswer(run, "bot");
    EXPECT_EQ(bot["completed"], true) << bot.dump();
    EXPECT_EQ(bot["minigame"], game.id);
    EXPECT_EQ(bot["coins"], 100) << "the screen's pay, the doubling declined";
    const auto prefs = wm::test::AnswersTo(run, "pref");
    ASSERT_EQ(prefs.size(), 3u);
    EXPECT_EQ(Int(prefs[0]), 140);
    EXPECT_EQ(Int(prefs[1]), back);
    if (game.racers > 0) {
        EXPECT_GE(Int(prefs[2]), 1);
        EXPECT_LE(Int(prefs[2]), game.racers);
    }
    EXPECT_EQ(wm::test::LastAnswer(run, "scene")["active"]["index"], back);
    std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Games, ArcadeGamesRoad,
                         testing::Values(Game{"Game3", "DiaperCollect", 3, false},
                                         Game{"Game1", "MotherChildCareScene", 1, false},
                                         Game{"Game3", "DiaperCollect", 3, true},
                                         Game{"Game1", "MotherChildCareScene", 1, true},
                                         Game{"Game2", "WaterPark", 2, false, 4},
                                         Game{"Game2", "WaterPark", 2, true, 4}),
                         [](const testing::TestParamInfo<Game>& info) {
                             return std::string(info.param.scene) + (info.param.fromStory ? "FromStory" : "FromHome");
                         });

// The row sort's own scene: the bot presses each toy, drags it onto a slot of its colour that the
// press shows, and the board says every row is sorted.
TEST(DragGamesRoad, TheBotSortsEveryToyIntoItsRowAndTheBoardShowsTheEnd) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = wm::test::RunGame("wait 1\nbot\n", "--scene RowSort", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bot = wm::test::LastAnswer(run, "bot");
    EXPECT_EQ(bot["completed"], true) << bot.dump();
    EXPECT_EQ(bot["game"], "row sort");
    std::filesystem::remove_all(data);
}

}  // namespace
