// The soak: a restless player over every scene a player can reach, one row a scene, in starts
// of the real game on one data folder. A row counts only the game time spent in its scene and
// goes back in by its road, in a new start, until that time is spent. Run in the sanitizer
// build (label soak), where any leak, bad access or undefined behaviour ends the child with a
// report.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "reliability/DataFolder.h"
#include "reliability/LiveGame.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

using nlohmann::json;

struct Row {
    const char* scene;               // where the time counts
    std::vector<std::string> flags;  // the device it runs on
    std::string road;                // from the home menu into the scene
    double seconds;                  // game seconds to spend there
    int seed;
    std::string saved = "";          // what the save holds before the menu reads it
};

// Play from the menu (its label names the story position); a tap during the menu's intro would be lost.
const std::string kPlay = "wait 5.2\ntap MainMenu/Buttons/Play\n";

// The supermarket, hospital, night and puppy are reached at the story positions that name them.
std::string AtPlan(int plan, const char* scene) {
    return "set-pref cpKey int " + std::to_string(plan) + "\nset-pref cp_level_key int 0\n" + kPlay + "wait-scene " +
           scene + " 10\n";
}

// Far enough into the story for every mini-game, with the keys the dearest one costs.
const std::string kMiniGamesOpen = "set-pref cpKey int 3\nset-pref cp_level_key int 0\nset-pref total_keys int 20\n";

// A mini-game from the mini-games panel of the home menu.
std::string FromThePanel(int entry, const char* scene) {
    return "wait 5.2\ntap MainMenu/Buttons/Events\nframes 2\ntap GameManager/EventsPanel/Entries/Game" +
           std::to_string(entry) + "\nframes 2\ntap GameManager/EventsPanel/Details/Play\nwait-scene " + scene +
           " 15\n";
}

// The runner between the house's first two plans, opened as a plan's end opens it.
const std::string kRunnerSaved = "set-pref cpKey int 1\nset-pref cp_level_key int 2\nset-pref bonus_level_id int 0\n";
const std::string kRunnerRoad = "wait 5.2\ncall GameManager StoreManager SwitchBonusScene\nwait-scene BonusLevel_1 15\n";

const std::vector<std::string> kLowMemory = {"--memory-mb", "2295"};

const Row kRows[] = {
    {"Home", {}, "", 300, 1},
    {"House", {}, kPlay + "wait-scene House 10\n", 400, 2},
    {"Shopping", {}, AtPlan(4, "Shopping"), 90, 3},
    {"Hospital", {}, AtPlan(7, "Hospital"), 90, 4},
    {"Night", {}, AtPlan(10, "Night"), 90, 5},
    {"Puppy", {}, AtPlan(9, "Puppy"), 90, 6},
    {"HomeLite", kLowMemory, "", 60, 7},
    {"HouseLite", kLowMemory, "wait 1\ntap \"Play\"\nwait-scene HouseLite 10\n", 60, 8},
    {"BonusLevel_1", {}, kRunnerRoad, 60, 9, kRunnerSaved},
    {"DiaperThrow", {}, FromThePanel(0, "DiaperThrow"), 60, 10, kMiniGamesOpen},
    {"MotherChildCareScene", {}, FromThePanel(1, "MotherChildCareScene"), 60, 11, kMiniGamesOpen},
    {"WaterPark", {}, FromThePanel(2, "WaterPark"), 60, 12, kMiniGamesOpen},
    {"DiaperCollect", {}, FromThePanel(3, "DiaperCollect"), 60, 13, kMiniGamesOpen},
};

// A start gives up on its scene when a burst ends elsewhere, so a burst is short.
constexpr double kBurstSeconds = 20;
constexpr int kMostStarts = 80;

void ExpectNoSanitizerReport(const std::string& stderrText, const std::string& where) {
    for (const char* marker : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_EQ(stderrText.find(marker), std::string::npos) << where << ": " << stderrText;
}

// Every preference and record list a start left reads back in the next, as it was. The away
// reminder's count is the one value the quit itself may move on.
void ExpectKept(const json& left, const json& read, const std::string& where) {
    ASSERT_TRUE(read.is_object()) << where;
    for (const auto& [key, value] : left.items()) {
        ASSERT_TRUE(read.contains(key)) << where << ": '" << key << "' lost";
        if (key == "genralNotificationsCount") {  // up by one when the quit scheduled a reminder
            EXPECT_GE(read[key].get<int>(), value.get<int>()) << where;
            EXPECT_LE(read[key].get<int>(), value.get<int>() + 1) << where;
        } else {
            EXPECT_EQ(read[key], value) << where << ": '" << key << "'";
        }
    }
}

class Soak : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(data_); }

    // One start: what the last left is read back, then the road in, then bursts while the
    // player stays in the row's scene. The seconds spent there.
    double Start(const Row& row, int start) {
        const std::string where = std::string(row.scene) + ", start " + std::to_string(start);
        std::vector<std::string> flags = {"--frame-ms", "50", "--date", "2026-06-01T09:00", "--seed",
                                          std::to_string(row.seed * 100 + start)};
        flags.insert(flags.end(), row.flags.begin(), row.flags.end());
        LiveGame game(data_, flags);
        if (!prefs_.is_null()) ExpectKept(prefs_, game.AskOk("prefs", where)["prefs"], where);
        if (!records_.is_null()) EXPECT_EQ(game.AskOk("records", where)["records"], records_) << where;
        game.AskOk("frames 1", where);
        if (game.AskOk("find Canvas/AgeCheckPanel", where)["active"] == true) game.AskEach(kPastTheAgeGate, where);
        game.AskEach(row.saved + "wait-scene " + std::string(row.flags.empty() ? "Home" : "HomeLite") + " 10\n" + row.road,
                     where);

        double spent = 0;
        for (int burst = 0; spent < row.seconds; ++burst) {
            const json monkey = game.AskOk("monkey " + std::to_string(kBurstSeconds) + " " +
                                             std::to_string(row.seed * 1000 + start * 50 + burst), where);
            spent += monkey["scenes"].value(row.scene, 0.0);
            if (game.AskOk("scene", where)["active"].value("name", "") != row.scene) break;
        }
        prefs_ = game.AskOk("prefs", where)["prefs"];
        records_ = game.AskOk("records", where)["records"];
        EXPECT_EQ(game.Finish(), 0) << where << ": " << game.stderrText();
        ExpectNoSanitizerReport(game.stderrText(), where);
        EXPECT_TRUE(DataFolder::Strangers(data_).empty()) << where << ": " << json(DataFolder::Strangers(data_));
        return spent;
    }

    const std::string data_ = FreshDataDir();
    json prefs_;    // as the previous start left them
    json records_;
};

TEST_F(Soak, RestlessPlayInEveryScene) {
    for (const Row& row : kRows) {
        const auto began = std::chrono::steady_clock::now();
        double spent = 0;
        int starts = 0;
        while (spent < row.seconds && starts < kMostStarts && !HasFatalFailure()) spent += Start(row, starts++);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf("soak %-20s %6.0f game s in %2d starts, %6.1f s of wall time\n", row.scene, spent, starts, wall);
        EXPECT_GE(spent, row.seconds) << row.scene << ": the player kept leaving it";
    }
    // One more start reads every preference the soak left.
    const auto last = RunGame("prefs\n", "", data_);
    ASSERT_EQ(last.exitCode, 0) << last.stderrText;
    ExpectKept(prefs_, last.answers.at(0)["prefs"], "the last start");
    EXPECT_TRUE(DataFolder::Strangers(data_).empty()) << json(DataFolder::Strangers(data_));
}

}  // namespace
}  // namespace wm::test
