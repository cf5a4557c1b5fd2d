// The services kept across loads, on the real game: both menus place them, the low-memory
// house uses them, and a menu entered again keeps the one copy it had.

#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::AnswersTo;
using wm::test::LastAnswer;
using wm::test::RunGame;

// The order counts. The script asks in this order, and the check below turns an answer's index
// back into a name and a round by remainder and division: with seven names, answer 9 is
// DeepLinkManager (9 % 7 = 2) in round 1 (9 / 7), rounds counting from 0.
const char* kServices[] = {"RemoteConfigManager", "AnalyticsManager",     "DeepLinkManager",    "AttributionManager",
                           "NotificationsManager", "NotificationSchedule", "NotificationConsole"};

// Asks where each service lives.
std::string FindEach() {
    std::string script;
    for (const char* type : kServices) script += std::string("find-type ") + type + "\n";
    return script;
}

// Each service is on the one "Services" object, in every `find-type` round of the run.
void ExpectOneCopyEach(const wm::test::ScriptRun& run, size_t rounds) {
    // Answers to other commands are dropped first, so the indices run over the `find-type` answers
    // alone.
    const auto found = AnswersTo(run, "find-type");
    // Three rounds must give 21 answers; one missing would shift every later index onto the wrong
    // name. A failure here leaves this helper only, and the calling test goes on.
    ASSERT_EQ(found.size(), rounds * std::size(kServices));
    // The whole array is compared, so a service that is absent, sits on another object or has a
    // second copy fails alike.
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_EQ(found[i]["paths"], nlohmann::json::array({"Services"}))
            << kServices[i % std::size(kServices)] << " in round " << i / std::size(kServices);
}

bool Logged(const nlohmann::json& events, const std::string& name) {
    for (const auto& e : events["events"])
        if (e.value("name", "") == name) return true;
    return false;
}

TEST(ServicesLayer, TheLowMemoryMenuAndHouseHaveThemOnceAndTheyAnswer) {
    // The three rounds fall in the menu, in the house and in the menu entered again. The `events`
    // command comes after the bot's play, so that the log it returns can hold what the play
    // caused.
    const auto run = RunGame(wm::test::kPastTheAgeGate + "wait-scene HomeLite 5\nwait 1.5\n" + FindEach() +
                                 "deeplink \"wendmoor://open?DiaperThrow\"\ndeeplink \"wendmoor://open?Casino\"\n"
                                 "tap \"Play\"\nwait-scene HouseLite 10\nwait-text \"Find the pacifier\" 5\n" +
                                 FindEach() + "bot 1 240\nevents\ntap \"Home\"\nwait-scene HomeLite 10\nwait 0.5\n" +
                                 FindEach(),
                             "--date 2026-06-01 --memory-mb 2295");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    ExpectOneCopyEach(run, 3);
    const auto links = AnswersTo(run, "deeplink");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]["accepted"], true) << "a listed mini-game";
    EXPECT_EQ(links[1]["accepted"], false);
    ASSERT_EQ(LastAnswer(run, "bot")["completed"], true);
    const auto events = LastAnswer(run, "events");
    EXPECT_TRUE(Logged(events, "L1_PickedSoother")) << "the house's own event: " << events.dump();
    EXPECT_TRUE(Logged(events, "mediation:iAd:Request")) << "the ad layer's, through the analytics";
}

TEST(ServicesLayer, TheFullMenuEnteredAgainKeepsOneCopy) {
    // The last round follows a return through the pause panel's exit, so it would show a copy
    // added by the menu's second load.
    const auto run = RunGame(wm::test::SavedGameAt(0, 0) + FindEach() +
                                 "tap MainMenu/Buttons/Play\nwait-scene House 8\nwait 3\n" + FindEach() +
                                 "tap Canvas/PauseButton\nwait 1\ntap \"Exit\"\nwait-scene Home 10\nwait 6\n" +
                                 FindEach(),
                             "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    ExpectOneCopyEach(run, 3);
}

}  // namespace
