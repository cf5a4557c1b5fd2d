// The player's script verbs, driven in-process on the fixture room.

#include "PlayerRoom.h"
#include "app/CoreVerbs.h"
#include "app/PlayerVerbs.h"
#include "app/ScriptDriver.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

// Runs verbs through a driver inside the test process, on the already loaded room. The tests
// advance frames themselves with Frames, so a verb's effect can be checked at a chosen moment.
class PlayerVerbsTest : public PlayerRoom {
protected:
    void SetUp() override {
        PlayerRoom::SetUp();
        CoreVerbs::Register(driver);
        PlayerVerbs::Register(driver);
    }
    // Executes a line that is expected to work. A refusal is recorded with the line and the full
    // answer, but the answer is still returned and the test goes on.
    ScriptDriver::Json Run(const std::string& line) {
        auto a = driver.Execute(line);
        EXPECT_TRUE(a["ok"]) << line << ": " << a.dump();
        return a;
    }
    ScriptDriver driver{1.0f / 60};
};

TEST_F(PlayerVerbsTest, GotoThenUseTapsTheObjectOnce) {
    for (const char* path : {"Box2", "Far", "Box"}) {
        SCOPED_TRACE(path);
        Run(std::string("goto ") + path);
        // The frame lets the player look from its new place, so the hit reported next belongs to
        // this object.
        Frames(1);
        const auto p = Run("player");
        ASSERT_TRUE(p["hit"].is_object()) << p.dump();
        EXPECT_EQ(p["hit"]["path"], path);
        EXPECT_EQ(p["hit"]["usable"], true);
        EXPECT_LT(p["hit"]["distance"].get<float>(), player->reach());
        Run("use");
        Frames(3);
        EXPECT_EQ(Picks(path), 1);
        // Without this wait the next object's tap would fall inside the block left by the previous
        // use.
        Frames(40);  // past the use block
    }
}

TEST_F(PlayerVerbsTest, AimTurnsTheViewToTheObjectsCentre) {
    const struct {
        const char* path;
        float yaw;
    } cases[] = {{"Crate", 90}, {"Box2", -90}, {"Far", 180}, {"Box", 0}};
    for (const auto& c : cases) {
        const auto a = Run(std::string("aim ") + c.path);
        // The remainder folds whole turns away, so a yaw reported as 270 matches the expected -90:
        // the difference of 360 becomes 0.
        EXPECT_NEAR(std::remainder(a["yaw"].get<float>() - c.yaw, 360.0f), 0, 1e-3) << c.path;
        EXPECT_NEAR(a["pitch"].get<float>(), 0, 1e-3) << c.path;
    }
    const auto floor = Run("aim Floor");
    EXPECT_FLOAT_EQ(floor["pitch"].get<float>(), -80) << "straight below, held at the look's lower limit";
}

TEST_F(PlayerVerbsTest, PlayerReportsPoseReachAndAMiss) {
    Face(0, 80);
    Frames(1);
    const auto p = Run("player");
    // A miss is reported as a null hit, not as an object with empty fields.
    EXPECT_EQ(p["hit"], nullptr);
    EXPECT_FLOAT_EQ(p["reach"].get<float>(), 2.1f);
    EXPECT_FLOAT_EQ(p["pitch"].get<float>(), 80);
    EXPECT_EQ(p["position"].size(), 3u);
}

TEST_F(PlayerVerbsTest, BadArgumentsAnswerAnError) {
    const struct {
        const char* line;
        // Only a part of the message is compared. The verbs use and player take no arguments, so
        // any extra word is refused.
        const char* error;
    } cases[] = {{"goto Nowhere", "no object at Nowhere"}, {"aim", "aim PATH"}, {"use now", "use"},
                 {"player x", "player"}};
    for (const auto& c : cases) {
        const auto a = driver.Execute(c.line);
        EXPECT_FALSE(a["ok"]) << c.line;
        EXPECT_THAT(a["error"].get<std::string>(), ::testing::HasSubstr(c.error)) << c.line;
    }
    // The reset removes the player but leaves the verbs registered, so the error comes from the
    // verb's own lookup. It is done last because the fixture's pointers into the room are stale
    // afterwards.
    Runtime::ResetAll();
    const auto a = driver.Execute("player");
    EXPECT_FALSE(a["ok"]);
    EXPECT_THAT(a["error"].get<std::string>(), ::testing::HasSubstr("no first-person player"));
}

}  // namespace
}  // namespace wm::test

namespace wm::test {
namespace {

// The game binary on the fixture room: a person walks up to the box, aims and taps.
TEST(PlayerVerbsGame, GotoAimUseAndPlayerAnswerInTheRealGame) {
    // Set before the launch so that the game process inherits it and finds the fixture room.
    setenv("WENDMOOR_CONTENT", (std::string(WENDMOOR_TEST_DIR) + "/fixtures").c_str(), 1);
    const ScriptRun run = RunGame("joystick 0 1\nframes 30\njoystick 0 0\ngoto Box\naim Box\nframes 1\nplayer\nuse\nframes 3\nquit\n",
                                  "--scene PlayerRoom");
    // Cleared before the first assertion, since a failing ASSERT returns at once and would leave
    // the setting to later tests.
    unsetenv("WENDMOOR_CONTENT");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Each of the ten script lines gets one answer, quit included. Counting from zero, player is
    // the seventh line and so index 6, and use follows at 7.
    ASSERT_EQ(run.answers.size(), 10u);
    const auto& player = run.answers[6];
    EXPECT_EQ(player["cmd"], "player");
    EXPECT_EQ(player["hit"]["path"], "Box");
    EXPECT_EQ(player["hit"]["usable"], true);
    EXPECT_NEAR(player["yaw"].get<float>(), 0, 1e-3);
    EXPECT_EQ(run.answers[7]["cmd"], "use");
    EXPECT_EQ(run.answers[7]["ok"], true);
}

}  // namespace
}  // namespace wm::test
