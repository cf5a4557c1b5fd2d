// The autoplayer's answers on the real game: it goes in through the home menu's Play
// whatever the button reads, says it completed a level only when the level-complete screen
// offered Next and paid, the bonus box's claim and the store tutorial after it included.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::RunGame;
using wm::test::ScriptRun;

nlohmann::json Last(const ScriptRun& run, const std::string& cmd) { return wm::test::LastAnswer(run, cmd); }

// A player past the age gate, the intro and the control tutorial, whose story stands at
// position `position` of the first plan; then the home menu with its loading bar done.
std::string SavedGameAt(int position) { return wm::test::SavedGameAt(0, position) + "buttons\n"; }

bool HasButton(const nlohmann::json& buttons, const std::string& path, const std::string& label) {
    for (const auto& b : buttons["buttons"])
        if (b.value("path", "") == path && b["label"] == label) return true;
    return false;
}

TEST(BotHonesty, OnASavedGameTheBotPressesPlayWhateverItReadsAndPlaysTheLevel) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = RunGame(SavedGameAt(1) + "bot 1 240\npref player_coins\n", "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    EXPECT_TRUE(HasButton(Last(run, "buttons"), "MainMenu/Buttons/Play", "CHAPTER 1 - LVL 2"))
        << Last(run, "buttons").dump();
    const auto bot = Last(run, "bot");
    EXPECT_EQ(bot["completed"], true);
    EXPECT_EQ(bot["level"], 2);
    EXPECT_GT(bot["coins"].get<int>(), 0);
    EXPECT_EQ(Last(run, "pref")["value"], bot["coins"]) << "what it reports is what the level paid";
    std::filesystem::remove_all(data);
}

// The third level of the first plan closes with the bonus box: the bot opens it, claims it and
// follows the store tutorial it starts to the crib; it says it completed only once the screen
// offers Next again, and what it says it was paid is what the player has.
TEST(BotHonesty, AtTheBonusBoxTheBotClaimsFollowsTheStoreTutorialAndEndsWhenNextIsBack) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = RunGame(SavedGameAt(2) + "bot 1 240\nbuttons\npref player_coins\npref storetutorial\n",
                             "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bot = Last(run, "bot");
    EXPECT_EQ(bot["completed"], true) << bot.dump();
    EXPECT_TRUE(Last(run, "buttons").dump().find("\"label\":\"Next\"") != std::string::npos)
        << Last(run, "buttons").dump();
    const auto prefs = wm::test::AnswersTo(run, "pref");
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(prefs[0]["value"], bot["coins"]) << "what it reports is what the level paid";
    EXPECT_EQ(prefs[1]["value"], 0) << "the store tutorial ran to its end";
    std::filesystem::remove_all(data);
}

}  // namespace
