// The throw game from the home scene's mini-games panel, played by the bot four times from
// its third level: three levels won (the fourth flown out of by helicopter, with nobody to
// hit), then the boss the fifth brings. Every win pays the
// level-complete screen's 100 coins, banks the kills' cash and comes home through the relay;
// at the end the stored level has moved on to 5 and the boss is behind it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

constexpr int kHomeScene = 8;

int Int(const nlohmann::json& answer) {
    const auto& v = answer["value"];
    return v.is_number() ? v.get<int>() : 0;
}

// One play: the panel's first entry, the bot, and home again, where the panel is open again.
std::string Play(bool first) {
    return std::string(first ? "tap MainMenu/Buttons/Events\nframes 2\n" : "") +
           "tap GameManager/EventsPanel/Entries/Game0\nframes 2\n"
           "tap GameManager/EventsPanel/Details/Play\nwait-scene DiaperThrow 15\nbot\nwait-scene SceneSwitcher 15\n"
           "wait-scene " + std::to_string(kHomeScene) + " 15\nwait 1\npref player_coins\npref cash\npref level\n"
           "pref bossLevel\n";
}

TEST(ThrowGameRoad, FromTheThirdLevelTheBotWinsThreeLevelsAndTheBoss) {
    const std::string data = wm::test::FreshDataDir();
    std::string script = wm::test::kPastTheAgeGate +
                         "set-pref control_t int 1\nset-pref mcutscene int 1\nset-pref cpKey int 3\n"
                         "set-pref cp_level_key int 0\nset-pref player_coins int 40\nset-pref level int 2\n"
                         "wait-scene Home 5\nwait 5.2\n";
    for (int play = 0; play < 4; ++play) script += Play(play == 0);
    const auto run = wm::test::RunGame(script, "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bots = wm::test::AnswersTo(run, "bot");
    ASSERT_EQ(bots.size(), 4u);
    for (const auto& bot : bots) {
        EXPECT_EQ(bot["completed"], true) << bot.dump();
        EXPECT_EQ(bot["coins"], 100) << bot.dump();
    }
    const auto prefs = wm::test::AnswersTo(run, "pref");
    ASSERT_EQ(prefs.size(), 16u);
    struct After {
        int coins, cash, level, boss;
    };
    // Level 3 by its kills' rewards (15 + 20 + 10), the helicopter level with no kills, level 1
    // by its kills' (10 + 10 + 15), then the first boss's reward.
    const After expected[] = {{140, 45, 3, 0}, {240, 45, 4, 0}, {340, 80, 5, 1}, {440, 130, 5, 0}};
    for (int play = 0; play < 4; ++play) {
        EXPECT_EQ(Int(prefs[play * 4]), expected[play].coins) << "play " << play;
        EXPECT_EQ(Int(prefs[play * 4 + 1]), expected[play].cash) << "play " << play;
        EXPECT_EQ(Int(prefs[play * 4 + 2]), expected[play].level) << "play " << play;
        EXPECT_EQ(Int(prefs[play * 4 + 3]), expected[play].boss) << "play " << play;
    }
    std::filesystem::remove_all(data);
}

}  // namespace
