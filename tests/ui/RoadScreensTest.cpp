// The screens the road from a fresh install passes, through the real game at the phone's
// portrait screen and at the default window, each checked as it stands: the age gate, the home
// menu, the house's cut-scene and chat, the level-complete screen in each of its phases, then
// on a second start the play screen mid-level (instruction, checklist, countdown, mini-map)
// and its pause dialog. The autoplayer plays the first level at both shapes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace wm::test {
namespace {

const char* kShapes[] = {"1080x2340", "1280x720"};

// The problems of every ui-check of the run, and every command that failed.
std::string Unreadable(const ScriptRun& run, const std::string& shape) {
    std::string report;
    for (const auto& answer : run.answers) {
        if (!answer.value("ok", false)) report += shape + ": " + answer.dump() + "\n";
        if (answer.value("cmd", "") != "ui-check") continue;
        for (const auto& p : answer["problems"])
            report += shape + ": " + p["rule"].get<std::string>() + " " + p["path"].get<std::string>() + ": " +
                      p["detail"].get<std::string>() + "\n";
    }
    return report;
}

TEST(RoadScreens, EveryScreenOfTheFirstLevelsRoadReadsAtBothShapes) {
    for (const char* shape : kShapes) {
        const std::string data = FreshDataDir();
        const std::string flags = std::string("--date 2026-06-01 --screen ") + shape;
        const auto first = RunGame("frames 1\nui-check\n" + kPastTheAgeGate.substr(std::string("frames 1\n").size()) +
                                       "wait-scene Home 5\nui-check\nwait 5.2\nui-check\n"
                                       "tap MainMenu/Buttons/Play\nwait-scene House 8\nwait 1\nui-check\nwait 3\nui-check\n"
                                       "bot 1 240\nui-check\nwait 0.6\nui-check\nwait 1.5\nui-check\nwait 3\nui-check\n",
                                   flags, data);
        EXPECT_EQ(Unreadable(first, shape), "");
        const auto second = RunGame("frames 1\nwait-scene Home 5\nwait 5.2\ntap MainMenu/Buttons/Play\nwait-scene House 8\n"
                                    "wait 4\nui-check\nwait 20\nui-check\ntap PlayScreen/PauseButton\nwait 0.5\nui-check\n",
                                    flags, data);
        EXPECT_EQ(Unreadable(second, shape), "");
        std::filesystem::remove_all(data);
    }
}

}  // namespace
}  // namespace wm::test
