// A new player's first story minute in the real game: the house's intro cut-scene, driven by
// a script as a person would watch and skip it.

#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

using nlohmann::json;
using wm::test::RunGame;
using wm::test::ScriptRun;

const std::string kIntroLabel = "GameManager/IntroCutScene/Canvas/Skip/Label";

// From the splash, past the age gate and the home scene, into the house.
const std::string kToHouse =
    "frames 1\n"
    "select \"Canvas/AgeCheckPanel/Day\" \"1\"\nselect \"Canvas/AgeCheckPanel/Month\" \"1\"\n"
    "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\ntap \"OK\"\n"
    "wait-scene Home 5\nwait 5.2\ntap Play\nwait-scene House 5\n";

// The label at `path` in every `texts` answer, in order ("" where it did not show).
std::vector<std::string> Labels(const ScriptRun& run, const std::string& path) {
    std::vector<std::string> labels;
    for (const json& a : run.answers) {
        if (a.value("cmd", "") != "texts") continue;
        std::string seen;
        for (const json& t : a["texts"])
            if (t["path"] == path) seen = t["text"];
        labels.push_back(seen);
    }
    return labels;
}

int Sent(const ScriptRun& run, const std::string& name) {
    int n = 0;
    for (const json& a : run.answers)
        if (a.value("cmd", "") == "events")
            for (const json& e : a["events"]) n += e.value("name", "") == name;
    return n;
}

// Samples the skip label half a second into each second: `from` down to 1, then the plain label.
std::string CountDown(int from) {
    std::string script = "wait 0.5\n";
    for (int n = from; n >= 0; --n) script += "texts\nwait 1\n";
    return script;
}

std::vector<std::string> Expected(int from) {
    std::vector<std::string> labels;
    for (int n = from; n >= 1; --n) labels.push_back("SKIP " + std::to_string(n));
    labels.push_back("SKIP");
    return labels;
}

TEST(StoryStart, TheIntroCountsDownTenSecondsAndASkipIsReportedAndCounted) {
    const ScriptRun run = RunGame(kToHouse + "wait-text \"SKIP 10\" 3\n" + CountDown(10) +
                                      "tap GameManager/IntroCutScene/Canvas/Skip\nframes 2\npref mcutscene\nevents\n",
                                  "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << (run.answers.empty() ? "" : run.answers.back().dump());
    const auto intro = Labels(run, kIntroLabel);
    ASSERT_GE(intro.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(intro.begin(), intro.begin() + 11), Expected(10));
    EXPECT_EQ(Sent(run, "GameStart_Video_Skipped"), 1);
    bool counted = false;
    for (const json& a : run.answers)
        if (a.value("cmd", "") == "pref") counted = a["value"] == 1;
    EXPECT_TRUE(counted) << "mcutscene counts the skipped intro";
}

}  // namespace
