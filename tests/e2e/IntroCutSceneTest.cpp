// The house's one-time intro on a fresh install, left to play: it ends by itself at its
// length and the story goes on; left through the pause menu, it leaves nothing of itself on
// the home menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::RunGame;
using wm::test::ScriptRun;

// Past the age gate and the home scene, into the house, until the intro counts down.
const std::string kToIntro =
    wm::test::kPastTheAgeGate +
    "wait-scene Home 5\nwait 5.2\ntap MainMenu/Buttons/Play\nwait-scene House 8\nwait-text \"SKIP 10\" 5\n";

bool Shows(const nlohmann::json& answer, const std::string& words) {
    return answer.dump().find(words) != std::string::npos;
}

// The answers of every command named `cmd`, in order.
std::vector<nlohmann::json> All(const ScriptRun& run, const std::string& cmd) {
    std::vector<nlohmann::json> found;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == cmd) found.push_back(a);
    return found;
}

TEST(IntroCutScene, LeftToPlayItEndsByItselfAtItsLengthAndTheStoryGoesOn) {
    // The clip lasts 30 s: still on at 28 s, over (with its fade) by 32 s.
    const ScriptRun run = RunGame(std::string(kToIntro) +
                                      "wait 28\ntexts\npref mcutscene\n"
                                      "wait 4\ntexts\npref mcutscene\nevents\n"
                                      // the story chat follows; past it the first level starts
                                      "wait-text \"NEXT\" 10\nwait 7\ntap \"Chating3D(Clone)/UI/Skip\"\n"
                                      "wait-text \"Find the pacifier\" 10\n",
                                  "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto texts = All(run, "texts");
    const auto watched = All(run, "pref");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(Shows(texts[0], "IntroCutScene/Canvas/Skip")) << texts[0].dump();
    EXPECT_EQ(watched[0]["value"], nullptr) << "not counted before its end";
    EXPECT_FALSE(Shows(texts[1], "IntroCutScene")) << texts[1].dump();
    EXPECT_EQ(watched[1]["value"], 1);
    const auto events = All(run, "events").back();
    EXPECT_TRUE(Shows(events, "PlayVideo"));
    EXPECT_FALSE(Shows(events, "GameStart_Video_Skipped")) << "it played out";
}

TEST(IntroCutScene, PauseAndExitDuringItLeaveNoSkipOnTheHomeMenuAndTheNextEntryPlaysItAgain) {
    const std::string data = wm::test::FreshDataDir();
    const ScriptRun run = RunGame(std::string(kToIntro) +
                                      "wait 12\ntap Canvas/PauseButton\nwait 1\ntap \"Exit\"\nwait-scene Home 10\n"
                                      "wait 6\ntexts\nbuttons\npref mcutscene\n"
                                      "tap MainMenu/Buttons/Play\nwait-scene House 8\nwait-text \"SKIP 10\" 5\n"
                                      "wait 32\npref mcutscene\n",
                                  "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto texts = All(run, "texts").back();
    const auto buttons = All(run, "buttons").back();
    EXPECT_FALSE(Shows(texts, "SKIP")) << texts.dump();
    EXPECT_FALSE(Shows(buttons, "SKIP")) << buttons.dump();
    EXPECT_TRUE(Shows(buttons, "MainMenu/Buttons/Play")) << buttons.dump();
    const auto watched = All(run, "pref");
    ASSERT_EQ(watched.size(), 2u);
    EXPECT_EQ(watched[0]["value"], nullptr) << "the intro left early is not counted as seen";
    EXPECT_EQ(watched[1]["value"], 1) << "the next entry played it from the start to its end";
    std::filesystem::remove_all(data);
}

}  // namespace
