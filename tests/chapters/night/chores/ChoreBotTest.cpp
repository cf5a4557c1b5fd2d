// The autoplayer packs the suitcase on the real game, from the home menu: it walks into the
// level's start spot, drags each piece of clothing onto its slot and collects the level's pay.

#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

TEST(ChoreBot, TheAutoplayerPacksTheSuitcaseAsAPersonWould) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = wm::test::RunGame(wm::test::SavedGameAt(8, 1) +
                                       "pref player_coins\nbot 1\npref player_coins\npref cp_level_key\n",
                                       "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    nlohmann::json bot, coins[2], position;
    int seen = 0;
    for (const auto& a : run.answers) {
        if (a.value("cmd", "") == "bot") bot = a;
        if (a.value("cmd", "") == "pref" && seen < 2 && a.value("key", "") == "player_coins") coins[seen++] = a;
        if (a.value("cmd", "") == "pref" && a.value("key", "") == "cp_level_key") position = a;
    }
    EXPECT_TRUE(bot.value("completed", false)) << bot.dump();
    EXPECT_GT(coins[1]["value"].get<int>(), coins[0]["value"].is_number() ? coins[0]["value"].get<int>() : 0);
    EXPECT_EQ(position["value"], 2) << "the plan moved on past the suitcase";
}

}  // namespace
