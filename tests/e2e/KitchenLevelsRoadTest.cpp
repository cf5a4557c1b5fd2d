// The kitchen levels on the real house, from their story positions: the autoplayer plays the
// kid's breakfast (toaster, first toast, butter, jelly, second toast, the table) and the
// mother's meal (a bite of each dish until the hunger bar is full) to the level-complete
// screen, which pays their coins.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::RunGame;


struct StoryLevel {
    const char* what;
    int plan, position;
    const char* opening;  // the level's first instruction, which the bot reads first
};

TEST(KitchenLevelsRoad, TheBotPlaysEachKitchenLevelFromItsStoryPositionToItsPaidEnd) {
    for (const StoryLevel& level : {StoryLevel{"the kid's breakfast", 0, 4, "Prepare toasts for breakfast"},
                                    StoryLevel{"the meal", 1, 1, "Eat some food from the dining table"}}) {
        SCOPED_TRACE(level.what);
        const std::string data = wm::test::FreshDataDir();
        const auto run = RunGame(wm::test::SavedGameAt(level.plan, level.position) +
                                     "tap MainMenu/Buttons/Play\nwait-text \"" + level.opening +
                                     "\" 30\nbot 1 280\npref player_coins\n",
                                 "--date 2026-06-01", data);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
        const auto bot = wm::test::LastAnswer(run, "bot");
        EXPECT_EQ(bot["completed"], true) << bot.dump();
        EXPECT_GT(bot.value("coins", 0), 0) << bot.dump();
        EXPECT_EQ(wm::test::LastAnswer(run, "pref")["value"], bot["coins"]) << "what it reports is what the level paid";
        std::filesystem::remove_all(data);
    }
}

}  // namespace
