/*
 * Checks the monkey verb, which plays the game at random for a given time. The fixture loads a
 * small menu in this process, registers the verbs on a script driver and counts button clicks with
 * its own listeners, so the verb's answer can be held against what the buttons really received. A
 * component that sums pauses and resumes does the same for the application's pauses. The replay
 * test instead runs the whole game as a separate process and compares the answers of runs with
 * equal and different seeds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/CoreVerbs.h"
#include "app/MonkeyVerbs.h"
#include "app/ScriptDriver.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {

// Counts the application's pauses and resumes, to see that every pause is resumed.
class PauseBalance : public MonoBehaviour {
    WM_COMPONENT(PauseBalance, MonoBehaviour)
public:
    // A pause adds 1 and a resume takes 1 away, so depth is back at 0 when they pair up. calls
    // counts both kinds, which is why the test expects twice the number of pauses.
    void OnApplicationPause(bool paused) override { depth += paused ? 1 : -1, ++calls; }
    int depth = 0;
    int calls = 0;
};
WM_REGISTER_COMPONENT(PauseBalance)

namespace {

using Json = ScriptDriver::Json;

// The menu of tests/fixtures/ui: visible, locked, hidden and covered buttons.
class MonkeyOnTheMenu : public EngineFixture {
protected:
    // The scene must be loaded before the loop below, which can only attach listeners to buttons
    // that already exist.
    void SetUp() override {
        EngineFixture::SetUp();
        BuildList::Load(std::string(WENDMOOR_TEST_DIR) + "/fixtures/ui");
        ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByIndex(0), LoadSceneMode::Single));
        driver_ = std::make_unique<ScriptDriver>(0.05f);
        CoreVerbs::Register(*driver_);
        MonkeyVerbs::Register(*driver_);
        for (Button* b : World::FindObjectsOfType<Button>(true)) {
            const std::string name = b->gameObject()->name();
            // The map gains an entry only when a click arrives, so a count of 0 for a name proves
            // that its button was never clicked. The name is captured by value because the
            // listener outlives the loop.
            b->onClick.AddListener([this, name] { ++clicks_[name]; });
        }
    }
    std::unique_ptr<ScriptDriver> driver_;
    std::map<std::string, int> clicks_;
};

TEST_F(MonkeyOnTheMenu, PlaysOnlyWhatAPersonCouldAndLeavesNothingHeld) {
    auto* balance = GameObject::Create("Balance")->AddComponent<PauseBalance>();
    // Sets a known starting state, so the check at the end can tell that the network flips were
    // undone.
    Reachability::SetDeviceOnline(true);
    const Json answer = driver_->Execute("monkey 120 11");
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_GE(answer["seconds"].get<double>(), 120.0);
    EXPECT_LT(answer["seconds"].get<double>(), 122.0) << "an action ends soon after the time is up";
    for (const char* count : {"touches", "button-taps", "joystick", "looks", "backs", "pauses", "network-flips"})
        EXPECT_GT(answer[count].get<long long>(), 0) << count;
    double booked = 0;  // every second is booked to the scene it was spent in
    for (const auto& [scene, seconds] : answer["scenes"].items()) booked += seconds.get<double>();
    EXPECT_NEAR(booked, answer["seconds"].get<double>(), 1e-6);

    // Summed from the listeners, independently of the verb's own tally. It runs before
    // clicks_["Play"] below, which would insert a zero entry if that button had no click.
    int clicked = 0;
    for (const auto& [name, n] : clicks_) clicked += n;
    EXPECT_EQ(answer["clicks"], clicked);
    EXPECT_GT(clicks_["Play"], 0);
    EXPECT_EQ(clicks_.count("Settings"), 0u) << "a locked button";
    EXPECT_EQ(clicks_.count("Secret"), 0u) << "a hidden button";

    EXPECT_EQ(Input::touchCount(), 0) << "no finger left on the screen";
    EXPECT_EQ(Input::joystick(), glm::vec2(0)) << "the joystick let go";
    EXPECT_TRUE(Reachability::deviceOnline()) << "the network as it was";
    EXPECT_EQ(balance->depth, 0);
    EXPECT_EQ(balance->calls, 2 * answer["pauses"].get<int>());
}

TEST_F(MonkeyOnTheMenu, RefusesBadArguments) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"monkey", "usage: monkey SECONDS [SEED]"},
        {"monkey 1 2 3", "usage: monkey SECONDS [SEED]"},
        {"monkey soon", "SECONDS must be a number, not 'soon'"},
        {"monkey -1", "SECONDS must not be negative"},
        {"monkey 1 -4", "SEED must be a whole number"},
        {"monkey 1 2.5", "SEED must be a whole number"},
        {"monkey 1 nan", "SEED must be a number, not 'nan'"},
    };
    for (const Case& c : cases) {
        const Json answer = driver_->Execute(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_EQ(answer["error"], c.error) << c.line;
    }
    // The frame count covers the whole table, so one bad line that started playing before it was
    // refused would show here.
    EXPECT_EQ(Time::frameCount(), 0) << "a refused run plays no frame";
}

// The real game from its first start: past the age gate to the home scene, then the monkey.
std::string HomeThenMonkey(const std::string& seed) {
    // Nine commands give nine answers: 0 to 5 pass the gate and reach Home, 6 is the monkey, 7 the
    // scene and 8 the preferences.
    return "frames 1\nselect \"Canvas/AgeCheckPanel/Day\" \"1\"\nselect \"Canvas/AgeCheckPanel/Month\" \"1\"\n"
           "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\ntap \"OK\"\nwait-scene Home 5\nmonkey 90 " +
           seed + "\nscene\nprefs\n";
}

TEST(MonkeyReplay, ASeedReplaysTheRunAndAnotherSeedPlaysAnother) {
    // The game's seed, the date and the frame length are the same for the three runs, so the
    // monkey's seed is the only input that differs.
    const std::string flags = "--seed 5 --date 2026-06-01T09:00 --frame-ms 50";
    const auto first = RunGame(HomeThenMonkey("21"), flags);
    const auto again = RunGame(HomeThenMonkey("21"), flags);
    const auto other = RunGame(HomeThenMonkey("22"), flags);
    for (const auto* run : {&first, &again, &other}) {
        ASSERT_EQ(run->exitCode, 0) << run->stderrText;
        ASSERT_EQ(run->answers.size(), 9u);
    }
    for (size_t i : {6u, 7u, 8u}) EXPECT_EQ(first.answers[i], again.answers[i]) << first.answers[i].dump();
    // Only the monkey's own answer has to differ. Two different runs may still end in the same
    // scene or with the same preferences.
    EXPECT_NE(first.answers[6], other.answers[6]);
}

}  // namespace
}  // namespace wm::test
