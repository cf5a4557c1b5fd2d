// The soak: twenty minutes of game time of a restless player over the home and house scenes,
// in three starts of the real game on one data folder. Run in the sanitizer build (label
// soak), where any leak, bad access or undefined behaviour ends the child with a report.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace wm::test {
namespace {

using nlohmann::json;

struct Leg {
    const char* name;
    std::string road;  // the script up to the monkey
    int seconds;
    int seed;
};

const std::string kPassGate =
    "select \"Canvas/AgeCheckPanel/Day\" \"1\"\nselect \"Canvas/AgeCheckPanel/Month\" \"1\"\n"
    "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\ntap \"OK\"\n";

void ExpectNoSanitizerReport(const ScriptRun& run, const char* leg) {
    for (const char* marker : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_EQ(run.stderrText.find(marker), std::string::npos) << leg << ": " << run.stderrText;
}

// Every preference a start left reads back in the next, as it was. The away reminder's count
// is the one value the quit itself moves on.
void ExpectKept(const json& left, const json& read, const char* leg) {
    ASSERT_TRUE(read.is_object()) << leg;
    for (const auto& [key, value] : left.items()) {
        ASSERT_TRUE(read.contains(key)) << leg << ": '" << key << "' lost";
        if (key == "genralNotificationsCount")
            EXPECT_EQ(read[key], value.get<int>() + 1) << leg;
        else
            EXPECT_EQ(read[key], value) << leg << ": '" << key << "'";
    }
}

TEST(Soak, TwentyMinutesOfRestlessPlayOverTheHomeAndTheHouse) {
    const Leg legs[] = {
        {"first start, on the home scene", "frames 1\n" + kPassGate + "wait-scene Home 5\n", 300, 1},
        {"in the house", "frames 1\nwait-scene Home 5\nwait 5.2\ntap Play\nwait-scene House 10\n", 600, 2},
        {"again from the home scene", "frames 1\nwait-scene Home 5\n", 300, 3},
    };
    const std::string data = FreshDataDir();
    json stored;  // the preferences as the previous start left them
    double soaked = 0;
    for (const Leg& leg : legs) {
        const std::string script =
            "prefs\n" + leg.road + "monkey " + std::to_string(leg.seconds) + " " + std::to_string(leg.seed) + "\nprefs\n";
        const auto run = RunGame(script, "--frame-ms 50 --date 2026-06-01T09:00 --seed " + std::to_string(leg.seed), data);
        ASSERT_EQ(run.exitCode, 0) << leg.name << ": " << run.stderrText;
        ExpectNoSanitizerReport(run, leg.name);
        ASSERT_GE(run.answers.size(), 3u) << leg.name;
        for (const auto& answer : run.answers) ASSERT_EQ(answer.value("ok", false), true) << leg.name << ": " << answer.dump();

        const json& first = run.answers.front();
        if (!stored.is_null()) ExpectKept(stored, first["prefs"], leg.name);
        const json& monkey = run.answers[run.answers.size() - 2];
        ASSERT_EQ(monkey["cmd"], "monkey");
        EXPECT_GE(monkey["seconds"].get<double>(), leg.seconds) << leg.name;
        soaked += monkey["seconds"].get<double>();
        stored = run.answers.back()["prefs"];
        ASSERT_TRUE(stored.is_object()) << leg.name;
    }
    EXPECT_GE(soaked, 20 * 60);

    // One more start reads every preference the soak left.
    const auto last = RunGame("prefs\n", "", data);
    ASSERT_EQ(last.exitCode, 0) << last.stderrText;
    ExpectKept(stored, last.answers.at(0)["prefs"], "the last start");
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace wm::test
