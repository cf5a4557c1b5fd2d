// The player walking the real house with the joystick held forward: a wall and a closed
// wardrobe stop her at their face, she does not pass them, and she stays on the floor.

#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::RunGame;
using wm::test::ScriptRun;

constexpr float kRadius = 0.3f;  // the player's capsule
constexpr float kRoot = 1.3f;    // her root over the floor
// The living room's east wall has its inner face at x = 12 - 0.12; the baby room's wardrobe
// stands against the north wall with the front of its doors at z = -15.38.
constexpr float kEastWallFace = 11.88f;
constexpr float kWardrobeFront = -15.38f;

float At(const nlohmann::json& player, int axis) { return player["position"][axis].get<float>(); }

// Goes to `from`, turns to `towards` and walks at it for `seconds`, then a second more.
ScriptRun WalkAt(const std::string& from, const std::string& towards, float seconds) {
    const ScriptRun run = RunGame("frames 5\n"
                                  "goto " + from + "\n"
                                  "aim " + towards + "\n"
                                  "player\n"
                                  "joystick 0 1\n"
                                  "wait " + std::to_string(seconds) + "\n"
                                  "player\n"
                                  "wait 1\n"
                                  "player\n"
                                  "joystick 0 0\n"
                                  "quit\n",
                                  "--scene 1");
    return run;
}

TEST(PlayerWalk, AWallStopsHerAtItsFace) {
    const ScriptRun run = WalkAt("Environment/LivingRoom/TV", "Environment/LivingRoom/Walls/Wall_e0", 5);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 11u);
    const auto &start = run.answers[3], stopped = run.answers[6], later = run.answers[8];
    ASSERT_LT(At(start, 0), kEastWallFace - 5) << "she starts well inside the room";
    EXPECT_NEAR(At(stopped, 0), kEastWallFace - kRadius, 0.04f) << stopped.dump();
    EXPECT_LT(At(later, 0), kEastWallFace - kRadius + 0.01f) << "held against the wall she does not pass it";
    EXPECT_NEAR(At(later, 2), At(stopped, 2), 0.3f) << "a wall met nearly head-on holds her";
    EXPECT_NEAR(At(later, 1), kRoot, 0.03f) << "on the floor all the way";
}

TEST(PlayerWalk, AClosedWardrobeStopsHerAtItsDoors) {
    const ScriptRun run =
        WalkAt("Environment/BabyRoom/Cradle/CribDoor", "Environment/BabyRoom/BabyWardrobe/wardrobe_dr", 3);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 11u);
    const auto &start = run.answers[3], stopped = run.answers[6], later = run.answers[8];
    ASSERT_LT(At(start, 2), kWardrobeFront - 2) << "she starts across the room";
    EXPECT_NEAR(At(stopped, 2), kWardrobeFront - kRadius, 0.04f) << stopped.dump();
    EXPECT_NEAR(At(later, 2), At(stopped, 2), 0.01f) << "held against the doors she stays";
    EXPECT_NEAR(At(later, 1), kRoot, 0.03f);
}

}  // namespace
