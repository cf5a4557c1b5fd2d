// The extras room in the real game: the walker walks and the camera turns after it, the HUD
// marks come and go, the canvas's buttons reach their components, and a restless player
// breaks nothing.

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "support/GameProcess.h"

namespace wm::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::json;

// One scripted visit; each answer is kept under the label written before its command.
constexpr const char* kVisit = R"(wait 2.5
find Goal/GeneralItem
find Checkpoint/CheckPoint
dump "Main Camera"
joystick 0 1
wait 1.2
joystick 0 0
wait 0.5
dump Walker
dump "Main Camera"
texts
find Canvas/Links/kid
tap "Kid walks"
anim Kid
tap OK
find Canvas/Dialog
tap "Clear marks"
find Goal/GeneralItem
tap "Mark goal"
find Goal/GeneralItem
tap "Unlock 2"
buttons
toggle Canvas/Marks off
find Goal/GeneralItem
quit
)";

const char* const kLabels[] = {
    "start",         "goal mark",  "checkpoint mark", "camera before", "joystick",   "walk",
    "joystick off",  "settle",     "walker after",    "camera after",  "texts",      "link button",
    "tap kid",       "kid anim",   "tap ok",          "dialog",        "tap clear",  "goal mark cleared",
    "tap mark",      "goal marked", "tap unlock",     "buttons",       "toggle off", "goal mark toggled off",
    "quit"};

struct Visit {
    ScriptRun run;
    std::map<std::string, Json> answer;

    static const Visit& Get() {
        static const Visit visit = Run();
        return visit;
    }

private:
    static Visit Run() {
        Visit v{RunGame(kVisit, "--scene Extras"), {}};
        for (size_t i = 0; i < v.run.answers.size() && i < std::size(kLabels); ++i)
            v.answer[kLabels[i]] = v.run.answers[i];
        return v;
    }
};

Json Field(const Json& dump, const std::string& type, const std::string& field) {
    for (const Json& c : dump["components"])
        if (c["type"] == type) return c["fields"][field];
    return nullptr;
}

bool Shown(const Json& find) { return find.value("exists", false) && find.value("active", false); }

TEST(ExtrasScene, TheVisitRunsToTheEndWithoutErrors) {
    const Visit& v = Visit::Get();
    EXPECT_EQ(v.run.exitCode, 0) << v.run.stderrText;
    ASSERT_EQ(v.run.answers.size(), std::size(kLabels)) << v.run.stderrText;
    EXPECT_THAT(v.run.stderrText, Not(HasSubstr("error: ")));
    EXPECT_THAT(v.run.stderrText, Not(HasSubstr("warning: ")));
}

TEST(ExtrasScene, TheWalkerWalksThroughTheDoorwayAndTheCameraTurnsAfterIt) {
    const Visit& v = Visit::Get();
    ASSERT_TRUE(v.answer.contains("camera after"));
    const Json walked = Field(v.answer.at("walker after"), "Transform", "localPosition");
    // two metres a second north for 1.2 s from z = -2, upright on the floor
    EXPECT_GT(walked[2].get<float>(), 0.0f);
    EXPECT_LT(walked[2].get<float>(), 1.0f);
    EXPECT_NEAR(walked[1].get<float>(), 1.0f, 0.05f);
    // walking away from the camera: it looks less steeply down at the walker
    const float before = Field(v.answer.at("camera before"), "Transform", "localRotation")[0];
    const float after = Field(v.answer.at("camera after"), "Transform", "localRotation")[0];
    EXPECT_LT(after, before - 3);
    // the doorway's trigger told the log the walker came in
    EXPECT_THAT(v.run.stderrText, HasSubstr("Enter"));
}

TEST(ExtrasScene, HudMarksComeWithTheSignalAndFollowTheButtonsAndTheToggle) {
    const Visit& v = Visit::Get();
    ASSERT_TRUE(v.answer.contains("goal mark toggled off"));
    // the signal's two animation events mark the goal, then the checkpoint
    EXPECT_TRUE(Shown(v.answer.at("goal mark")));
    EXPECT_TRUE(Shown(v.answer.at("checkpoint mark")));
    EXPECT_FALSE(v.answer.at("goal mark cleared")["exists"]);
    EXPECT_TRUE(Shown(v.answer.at("goal marked")));
    EXPECT_FALSE(v.answer.at("goal mark toggled off")["exists"]);
}

TEST(ExtrasScene, TheCanvasShowsItsLinksAndItsButtonsReachTheirComponents) {
    const Visit& v = Visit::Get();
    ASSERT_TRUE(v.answer.contains("buttons"));
    std::string shown;
    for (const Json& t : v.answer.at("texts")["texts"]) shown += t["text"].get<std::string>() + "\n";
    // the link markup is gone and each link word has its own button
    EXPECT_THAT(shown, HasSubstr("Visit the kid or the goal\n"));
    EXPECT_TRUE(Shown(v.answer.at("link button")));
    EXPECT_EQ(v.answer.at("kid anim")["parameters"]["is_walking"], true);
    EXPECT_TRUE(v.answer.at("dialog")["exists"]);
    EXPECT_FALSE(v.answer.at("dialog")["active"]);
    std::map<std::string, bool> pressable;
    for (const Json& b : v.answer.at("buttons")["buttons"]) pressable[b["path"]] = true;
    EXPECT_TRUE(pressable.contains("Canvas/Tools/Tool1"));  // unlocked
    EXPECT_FALSE(pressable.contains("Canvas/Tools/Tool0"));
    // no rewarded ad in this room: the ad buttons stay off
    EXPECT_FALSE(pressable.contains("Canvas/Rewarded"));
    EXPECT_FALSE(pressable.contains("Canvas/BoxAlert/GetKeys"));
}

TEST(ExtrasScene, ARestlessPlayerBreaksNothing) {
    const ScriptRun run = RunGame("monkey 20\nscene\nquit\n", "--scene Extras");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 3u) << run.stderrText;
    EXPECT_TRUE(run.answers[0]["ok"]);
    EXPECT_EQ(run.answers[1]["active"]["name"], "Extras");
    EXPECT_THAT(run.stderrText, Not(HasSubstr("error: ")));
}

// The relay with a loading bar, opened alone: no game manager's bar to fill, so it goes on
// to the scene "Scene_no" names at once.
TEST(LoadingRelay, OpenedAloneItLoadsTheSceneTheStoredNumberNames) {
    const std::string data = FreshDataDir();
    ASSERT_EQ(RunGame("set-pref Scene_no int 8\nquit\n", "--scene Demo", data).exitCode, 0);
    const ScriptRun run = RunGame("wait-scene Home 10\nquit\n", "--scene LoadingRelay", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.answers.at(0)["active"]["name"], "Home");
}

}  // namespace
}  // namespace wm::test
