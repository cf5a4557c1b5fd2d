// The player walking the real house with the joystick held forward: a wall and a closed
// wardrobe's doors stop her at their face, she does not pass them, and she stays on the floor.

#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::RunGame;
using wm::test::ScriptRun;

constexpr float kRadius = 0.3f;  // the player's capsule
constexpr float kRoot = 1.3f;    // her root over the floor
// The living room's east wall has its inner face at x = 12 - 0.12 (the granny's bench stands
// against it further north, at z = -6); the baby room's wardrobe stands against the north wall,
// the front of its closed doors at z = -15.34, 1.4 m wide.
constexpr float kEastWallFace = 11.88f;
constexpr float kWardrobeFront = -15.34f;
constexpr float kWardrobeLeft = -7.1f, kWardrobeRight = -5.7f;

float At(const nlohmann::json& player, int axis) { return player["position"][axis].get<float>(); }

// Stands her by `setUp` (goto and aim lines), then walks forward for `seconds` and a second more.
ScriptRun WalkAt(const std::string& setUp, float seconds) {
    return RunGame("frames 5\n" + setUp +
                       "player\n"
                       "joystick 0 1\n"
                       "wait " + std::to_string(seconds) + "\n"
                       "player\n"
                       "wait 1\n"
                       "player\n"
                       "joystick 0 0\n"
                       "quit\n",
                   "--scene 1");
}

TEST(PlayerWalk, AWallStopsHerAtItsFace) {
    const ScriptRun run = WalkAt("goto Environment/LivingRoom/TV\n"
                                 "aim Environment/LivingRoom/Walls/Wall_e0\n",
                                 4);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 11u);
    const auto &start = run.answers[3], stopped = run.answers[6], later = run.answers[8];
    ASSERT_LT(At(start, 0), kEastWallFace - 5) << "she starts well inside the room";
    EXPECT_NEAR(At(stopped, 0), kEastWallFace - kRadius, 0.03f) << stopped.dump();
    EXPECT_NEAR(At(later, 0), At(stopped, 0), 0.01f) << "held against the wall she does not pass it";
    EXPECT_GT(At(later, 2), At(stopped, 2) + 0.5f) << "met at a slant, she slides along it";
    EXPECT_NEAR(At(later, 1), kRoot, 0.03f) << "on the floor all the way";
}

// From the toys south of the wardrobe, goto faces her nearly straight at its doors.
TEST(PlayerWalk, AClosedWardrobeStopsHerAtItsDoors) {
    const ScriptRun run = WalkAt("goto Environment/BabyRoom/Toys/Toy_7\n"
                                 "goto Environment/BabyRoom/BabyWardrobe/wardrobe_dr\n",
                                 2);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 11u);
    const auto &start = run.answers[3], stopped = run.answers[6], later = run.answers[8];
    ASSERT_LT(At(start, 2), kWardrobeFront - 1.5f) << "she starts across the room";
    EXPECT_NEAR(At(stopped, 2), kWardrobeFront - kRadius, 0.03f) << stopped.dump();
    EXPECT_NEAR(At(later, 2), At(stopped, 2), 0.01f) << "held against the doors she stays";
    EXPECT_GT(At(later, 0), kWardrobeLeft) << "still in front of the doors";
    EXPECT_LT(At(later, 0), kWardrobeRight);
    EXPECT_NEAR(At(later, 1), kRoot, 0.03f);
}

}  // namespace
