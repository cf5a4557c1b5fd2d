// Each chapter played by touch alone: once its level runs, a drag on the stick in the bottom-left
// corner walks the mother, and a drag on the pad on the right turns her view; the pause menu
// lies over the stick, so a finger there does not walk her behind it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

struct Chapter {
    const char* scene;
    int plan, position;
    const char* controls;  // the canvas holding the stick and the pad
    const char* playing;   // a text shown once the level runs
};

float Walked(const nlohmann::json& from, const nlohmann::json& to) {
    const auto &a = from["position"], &b = to["position"];
    return std::hypot(b[0].get<float>() - a[0].get<float>(), b[2].get<float>() - a[2].get<float>());
}

// The turn between two answers in degrees, across the wrap at +-180.
float Turned(const nlohmann::json& from, const nlohmann::json& to) {
    const float d = std::fmod(std::abs(to["yaw"].get<float>() - from["yaw"].get<float>()), 360.0f);
    return std::min(d, 360 - d);
}

TEST(ChapterTouchControls, TheStickWalksAndThePadTurnsInEveryChapter) {
    for (const Chapter c : {Chapter{"Shopping", 4, 2, "TouchControls", "Pick up the cart"},
                            Chapter{"Hospital", 7, 5, "TouchControls", "min"},
                            Chapter{"Puppy", 9, 1, "ControlsCanvas", ""},
                            Chapter{"Night", 10, 1, "TouchControls", "Take the milk pack"}}) {
        SCOPED_TRACE(c.scene);
        const std::string data = wm::test::FreshDataDir();
        const std::string stick = std::string(c.controls) + "/JoyPanel/Joystick";
        const std::string pad = std::string(c.controls) + "/DragField";
        const auto run = wm::test::RunGame(
            wm::test::SavedGameAt(c.plan, c.position) + "tap MainMenu/Buttons/Play\nwait-scene " + c.scene + " 30\n" +
                (*c.playing ? std::string("wait-text \"") + c.playing + "\" 30\n" : std::string()) +
                "wait 3\nplayer\ndrag " + stick + " 0 400\nplayer\ndrag " + pad + " 300 0\nplayer\n"
                "tap \"II\"\nwait 1\ndrag " + stick + " 0 400\n",
            "--date 2026-06-01 --frame-ms 50", data);
        std::filesystem::remove_all(data);
        ASSERT_FALSE(run.answers.empty()) << run.stderrText;
        const std::string covered = run.answers.back().value("error", "");
        ASSERT_EQ(run.exitCode, 1) << run.stderrText << "\n" << run.answers.back().dump();
        EXPECT_NE(covered.find("is covered by 'MsgCanvas/"), std::string::npos) << covered;
        const auto players = wm::test::AnswersTo(run, "player");
        ASSERT_EQ(players.size(), 3u);
        EXPECT_GT(Walked(players[0], players[1]), 0.5f) << players[0].dump() << "\n" << players[1].dump();
        EXPECT_NEAR(Walked(players[1], players[2]), 0, 0.05f) << "looking round does not walk her";
        EXPECT_GT(Turned(players[1], players[2]), 5.0f)
            << players[1].dump() << "\n" << players[2].dump();
    }
}

}  // namespace
