// The game killed at random moments of play, then started again on the same data folder:
// progress never goes backwards, no preference is lost or damaged, and the files the game
// appends to or replaces read back whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Application.h"
#include "engine/platform/AnalyticsLog.h"
#include "reliability/DataFolder.h"
#include "reliability/LiveGame.h"
#include "reliability/ProgressKeys.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

void ExpectNothingDamaged(const std::string& data, const std::string& stderrText) {
    EXPECT_TRUE(DataFolder::Strangers(data).empty()) << json(DataFolder::Strangers(data)) << "\n" << stderrText;
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find(".damaged"), std::string::npos) << e.path() << "\n" << stderrText;
    for (const char* damaged : {"could not be read", "is damaged", "reads as absent"})
        EXPECT_EQ(stderrText.find(damaged), std::string::npos) << stderrText;
    const fs::path notifications = fs::path(data) / "notifications.json";
    if (fs::exists(notifications)) {
        EXPECT_FALSE(json::parse(std::ifstream(notifications), nullptr, false).is_discarded());
    }
}

TEST(Kill, AtRandomMomentsOfPlayProgressNeverGoesBackwardsAndNoKeyIsDamaged) {
    const std::string data = FreshDataDir();
    std::mt19937 pick(20260601);
    json seen = json::object();  // the preferences last acknowledged before a kill
    for (int round = 0; round < 8; ++round) {
        LiveGame game(data, {"--date", "2026-06-01T09:00", "--frame-ms", "50", "--seed", std::to_string(round)});
        const json start = game.Ask("prefs");
        ASSERT_TRUE(start.value("ok", false)) << "round " << round << ": " << game.stderrText();
        const json& prefs = start["prefs"];
        for (const auto& [key, value] : seen.items()) {
            ASSERT_TRUE(prefs.contains(key)) << "round " << round << ": '" << key << "' lost";
            EXPECT_EQ(prefs[key].type(), value.type()) << "round " << round << ": '" << key << "'";
        }
        ProgressKeys::ExpectNotLower(seen, prefs, "round " + std::to_string(round));
        ExpectNothingDamaged(data, game.stderrText());

        // Past the age gate while it shows (a kill may have come before it was passed), on to
        // the house every other start, then restless play, all sent at once. No line after the
        // first monkey needs a particular scene.
        ASSERT_EQ(game.Ask("frames 1").value("ok", false), true) << game.stderrText();
        const json gate = game.Ask("find Canvas/AgeCheckPanel");
        ASSERT_EQ(gate.value("ok", false), true) << gate.dump();
        std::string script;
        if (gate["active"] == true)
            script += "select \"Canvas/AgeCheckPanel/Day\" \"1\"\nselect \"Canvas/AgeCheckPanel/Month\" \"1\"\n"
                      "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\ntap \"OK\"\n";
        script += "wait-scene Home 5\n";
        if (round % 2 == 1) script += "wait 5.2\ntap Play\nwait-scene House 10\n";
        for (int i = 0; i < 5; ++i) script += "monkey 15 " + std::to_string(round * 10 + i) + "\nprefs\n";
        game.Send(script);
        const int commands = static_cast<int>(std::count(script.begin(), script.end(), '\n'));
        const int killAfter = std::uniform_int_distribution<int>(1, commands - 1)(pick);
        for (int i = 0; i < killAfter; ++i) {
            const json answer = game.Next();
            ASSERT_EQ(answer.value("ok", false), true) << "round " << round << ": " << answer.dump();
            if (answer.value("cmd", "") == "prefs") seen = answer["prefs"];
        }
        ASSERT_TRUE(game.KillNow()) << "round " << round << ": the game ended before the kill\n" << game.stderrText();
    }
    const auto last = RunGame("prefs\n", "", data);
    ASSERT_EQ(last.exitCode, 0) << last.stderrText;
    ExpectNothingDamaged(data, last.stderrText);
    fs::remove_all(data);
}

// A line the kill cut short is skipped, and the next event starts a line of its own.
TEST_F(EngineFixture, AnAnalyticsLineCutByAKillDoesNotSwallowTheNextEvent) {
    const std::string data = FreshDataDir();
    Application::SetPaths(data, WENDMOOR_SOURCE_DIR);
    std::ofstream(data + "/analytics.jsonl") << R"({"seq":0,"sdk":"analytics","kind":"event","name":"a"})" << '\n'
                                             << R"({"seq":1,"sdk":"analyt)";
    AnalyticsLog::Append("analytics", "event", "after");
    AnalyticsLog::Reset();
    const auto events = AnalyticsLog::Since(0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["name"], "after");
    EXPECT_EQ(events[1]["seq"], 1);
    fs::remove_all(data);
}

}  // namespace
}  // namespace wm::test
