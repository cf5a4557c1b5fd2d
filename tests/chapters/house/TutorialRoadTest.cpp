// The control tutorial of a fresh install's first level, played through the real game by
// the autoplayer: every step reports its analytics event, in order, from its start to its end.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

TEST(TutorialRoad, AFirstPlayOfTheFirstLevelSendsEveryTutorialStepInOrder) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = wm::test::RunGame(
        wm::test::kPastTheAgeGate +
        "wait-scene Home 5\nwait 5.2\ntap MainMenu/Buttons/Play\nwait-scene House 8\n"
        "bot 1 240\nevents\npref control_t\n",
        "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    std::vector<std::string> steps;
    for (const auto& e : run.answers[run.answers.size() - 2]["events"]) {
        const std::string name = e.value("name", "");
        if (name.rfind("Tutorial:", 0) == 0) steps.push_back(name);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Tutorial:Start", "Tutorial:Joystick", "Tutorial:Finger",
                                               "Tutorial:PickPacifier", "Tutorial:GivePacifierToBaby",
                                               "Tutorial:Completed"}));
    EXPECT_EQ(run.answers.back()["value"], 1) << "the tutorial is spent for this installation";
    std::filesystem::remove_all(data);
}

}  // namespace
