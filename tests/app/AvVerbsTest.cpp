/*
 * Checks the "anim" and "audio" script verbs in two ways: through the game binary running a whole
 * script, and through a driver inside the test process. The script run checks positions in time
 * after counted frames, the in-process tests the error answers and which sources are listed. Both
 * use frames of 1/64 s, which binary floating point holds exactly, so times can be compared for
 * equality.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/AvVerbs.h"
#include "app/ScriptDriver.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

// The game binary on the fixture content, whose build list has the scene "Av".
ScriptRun RunOnFixtures(const std::string& script) {
    // The variable must be set before the game starts, to be inherited, and is cleared afterwards
    // so that later tests in this process do not see it.
    setenv("WENDMOOR_CONTENT", (std::string(WENDMOOR_TEST_DIR) + "/fixtures").c_str(), 1);
    ScriptRun run = RunGame(script, "--scene Av --frame-ms 15.625");
    unsetenv("WENDMOOR_CONTENT");
    return run;
}

TEST(AvScript, AnimAndAudioReportWhatTheSceneIsPlaying) {
    const auto run = RunOnFixtures(
        "frames 4\n"
        "anim Door\n"
        "call Door Animator SetTrigger open\n"
        "frames 31\n"
        "anim Door\n"
        "frames 1\n"
        "anim Door\n"
        "call Radio AudioSource Pause\n"
        "frames 10\n"
        "audio\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // One answer per script line, in order, so the indexes below count script lines from 0: the
    // "anim" lines are 1, 4 and 6, and "audio" is 9.
    ASSERT_EQ(run.answers.size(), 10u);
    for (const auto& a : run.answers) EXPECT_TRUE(a["ok"].get<bool>()) << a.dump();

    const auto& closed = run.answers[1];
    EXPECT_EQ(closed["controller"], "Door");
    EXPECT_EQ(closed["enabled"], true);
    ASSERT_EQ(closed["layers"].size(), 1u);
    EXPECT_EQ(closed["layers"][0]["name"], "Base");
    EXPECT_EQ(closed["layers"][0]["state"], "Closed");
    // Four frames of 1/64 s into a state that lasts one second.
    EXPECT_EQ(closed["layers"][0]["normalizedTime"], 4 / 64.0);
    EXPECT_EQ(closed["parameters"], (nlohmann::json{{"open", false}, {"isOpen", false}}));

    // The trigger is set after frame 4; 31 frames later the door is one frame short of the end,
    // and the single frame that follows brings it to Open.
    EXPECT_EQ(run.answers[4]["layers"][0]["state"], "Opening") << "half a second is 32 frames";
    EXPECT_EQ(run.answers[4]["layers"][0]["normalizedTime"], 31 / 32.0);
    EXPECT_EQ(run.answers[6]["layers"][0]["state"], "Open");

    const auto& audio = run.answers[9];
    EXPECT_EQ(audio["listener"]["path"], "Main Camera");
    EXPECT_EQ(audio["listener"]["pause"], false);
    ASSERT_EQ(audio["sources"].size(), 1u);
    const auto& radio = audio["sources"][0];
    EXPECT_EQ(radio["path"], "Radio");
    EXPECT_EQ(radio["clip"], "music");
    EXPECT_EQ(radio["paused"], true);
    EXPECT_EQ(radio["playing"], false);
    EXPECT_EQ(radio["loop"], true);
    // 4 + 31 + 1 = 36 frames passed before the pause; the 10 after it add nothing.
    EXPECT_EQ(radio["time"], 36 / 64.0) << "the radio played from the first frame until it was paused";
}

class AvVerbsInProcess : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wm::AvVerbs::Register(driver);
    }
    ScriptDriver driver{1.0f / 64};
};

TEST_F(AvVerbsInProcess, WrongUsageAndMissingAnimatorsAnswerWithAnError) {
    GameObject::Create("Floor");
    struct Case {
        const char* line;
        const char* error;
    };
    // Floor exists but carries no Animator, which keeps that error apart from the one for a path
    // that finds nothing.
    const Case cases[] = {{"anim", "usage: anim PATH"},
                          {"anim Nowhere", "no object at 'Nowhere'"},
                          {"anim Floor", "'Floor' has no Animator"},
                          {"audio now", "usage: audio"}};
    for (const Case& c : cases) {
        const auto answer = driver.Execute(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_EQ(answer["error"], c.error) << c.line;
    }
}

TEST_F(AvVerbsInProcess, AudioListsOnlySourcesThatPlayOrArePausedWithTheListenersPause) {
    auto* shelf = GameObject::Create("Shelf")->AddComponent<AudioSource>();
    shelf->clip = AudioClip::Find("music");
    auto* bell = GameObject::Create("Bell")->AddComponent<AudioSource>();
    bell->clip = AudioClip::Find("oven_end");
    // No frame runs before the query, so the two-second delay is still pending and the source must
    // be listed as delayed, with its one-shot counted separately.
    bell->PlayDelayed(2);
    bell->PlayOneShot(AudioClip::Find("click"));
    AudioListener::SetPause(true);
    const auto answer = driver.Execute("audio");
    ASSERT_EQ(answer["ok"], true);
    // The scene has no listener object, so the path is null, yet the pause is still reported
    // because it is set statically.
    EXPECT_EQ(answer["listener"]["path"], nullptr);
    EXPECT_EQ(answer["listener"]["pause"], true);
    ASSERT_EQ(answer["sources"].size(), 1u) << "a source that was never played is not listed";
    EXPECT_EQ(answer["sources"][0]["path"], "Bell");
    EXPECT_EQ(answer["sources"][0]["delayed"], true);
    EXPECT_EQ(answer["sources"][0]["oneShots"], 1);
}

}  // namespace
}  // namespace wm::test
