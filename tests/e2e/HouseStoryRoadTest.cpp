// Every house level of the story from its saved plan position, through the real game: the
// menu's Play (and the rank panel that opens each later plan), the level played by the
// autoplayer to the level-complete screen, which pays its coins; at the first plan's third
// level the bonus box is opened and claimed, and the store tutorial that follows leads to the
// crib before the screen's Next comes back. Each run prints its line of the house's
// playability matrix: type, how it was reached, completed, game seconds, coins.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/PlayabilityMatrix.h"
#include "support/GameProcess.h"

namespace {

using nlohmann::json;
using wm::test::AnswersTo;
using wm::test::LastAnswer;
using wm::test::RunGame;

// The house's four story plans and their lengths, as the home scene lists them.
struct Plan {
    int plan, levels;
};
constexpr Plan kHousePlans[] = {{0, 5}, {1, 6}, {2, 7}, {3, 7}};

// The level type story id `storyId` plays, from the house's level list in the run's dump.
int TypeOf(const wm::test::ScriptRun& run, int storyId) {
    const json dump = LastAnswer(run, "dump");
    for (const auto& c : dump["components"]) {
        if (c.value("type", "") != "LevelManager") continue;
        const auto& ids = c["fields"]["levelSelectiveIds"];
        if (storyId < static_cast<int>(ids.size())) return ids[storyId].value("id", -1);
    }
    return -1;
}

TEST(HouseStoryRoad, EveryStoryLevelPlaysFromItsSavedPositionToItsPaidEnd) {
    int storyId = 0;
    for (const Plan& p : kHousePlans) {
        for (int position = 0; position < p.levels; ++position, ++storyId) {
            const std::string reached =
                "story plan " + std::to_string(p.plan) + " position " + std::to_string(position);
            SCOPED_TRACE(reached);
            const std::string data = wm::test::FreshDataDir();
            const auto run = RunGame(wm::test::SavedGameAt(p.plan, position) +
                                         "tap MainMenu/Buttons/Play\nwait-scene House 30\ndump ReferenceManager/LevelManager\n"
                                         "time\nbot 1 300\ntime\npref player_coins\npref completeLevel\npref storetutorial\n",
                                     "--date 2026-06-01", data);
            std::filesystem::remove_all(data);
            const auto bot = LastAnswer(run, "bot");
            wm::test::PrintMatrixLine(TypeOf(run, storyId), reached, run, std::to_string(bot.value("coins", 0)));
            ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
            EXPECT_EQ(bot["completed"], true) << bot.dump();
            EXPECT_GT(bot.value("coins", 0), 0) << bot.dump();
            EXPECT_EQ(bot["level"], storyId + 1) << "the screen numbers the story level just played";
            const auto prefs = AnswersTo(run, "pref");
            ASSERT_EQ(prefs.size(), 3u);
            EXPECT_EQ(prefs[0]["value"], bot["coins"]) << "what it reports is what the level paid";
            EXPECT_EQ(prefs[1]["value"], storyId + 1) << "the completed level is saved";
            EXPECT_EQ(prefs[2]["value"] == 0, p.plan == 0 && position == 2)
                << "the store tutorial runs, to its end, after the bonus box only";
        }
    }
}

}  // namespace
