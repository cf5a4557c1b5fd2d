// The house as a player meets it once the first level runs: the countdown's number and unit and
// its clock at 15 s left, the baby's cry and the music; the granny in her seat, with the
// television on when she sits in front of it; the pause menu's skip; and the baby crawling
// between its targets in the crawling level.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

using nlohmann::json;
using wm::test::RunGame;
using wm::test::ScriptRun;

// Past the age gate, the control tutorial and the cut-scene, into the first level after its chat.
const std::string kIntoTheFirstLevel =
    wm::test::kPastTheAgeGate +
    "set-pref control_t int 1\n"
    "set-pref mcutscene int 1\n"
    "wait-scene Home 5\n"
    "wait 5.2\n"
    "tap MainMenu/Buttons/Play\n"
    "wait-scene SceneSwitcher 2\n"
    "wait-scene House 5\n"
    "wait 10\n"
    "tap \"Chating3D(Clone)/UI/Skip\"\n"
    "wait 3\n";

// Scene paths pasted unquoted into the script's agent, anim and dump commands; none holds a space,
// unlike the chat's skip button, whose path the opening script puts in quotes.
const char* kGranny = "Environment/LivingRoom/Granny";
const char* kTv = "Environment/LivingRoom/TVScreen";
const char* kBaby = "Environment/BabyRoom/Cradle/Baby";

// Runs one scenario on its own new data directory, so no saved preference passes from one test to
// the next. The script starts after the opening commands, whose answers are in the result too;
// that is why the tests pick answers by command name through All and not by position in the whole
// run.
ScriptRun Play(const std::string& script, const std::string& flags = "") {
    const std::string data = wm::test::FreshDataDir();
    ScriptRun run = RunGame(std::string(kIntoTheFirstLevel) + script, "--date 2026-06-01 --frame-ms 50 " + flags, data);
    // The answers are already in memory here, so the directory goes before any check runs and a
    // failing assertion cannot leave it behind.
    std::filesystem::remove_all(data);
    return run;
}

// The answers of the commands named `cmd`, in order.
std::vector<json> All(const ScriptRun& run, const std::string& cmd) {
    std::vector<json> found;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == cmd) found.push_back(a);
    return found;
}

// The fields of the first component of that type in a dump answer.
json Fields(const json& dump, const std::string& type) {
    // The first match wins. With no such component the result is a null json, which callers test
    // with is_null; a field read from it is null as well and so fails an equality check with a
    // text.
    for (const auto& c : dump["components"])
        if (c["type"] == type) return c["fields"];
    return json();
}

// A missing component reads the same as a disabled one: false.
bool ComponentEnabled(const json& dump, const std::string& type) {
    for (const auto& c : dump["components"])
        if (c["type"] == type) return c["enabled"].get<bool>();
    return false;
}

// Finds a source by the end of its path, so callers need not know its parents. The first match is
// returned, or null json when no source has that ending.
json Source(const json& audio, const std::string& pathEnd) {
    for (const auto& s : audio["sources"]) {
        const std::string path = s["path"];
        // The length test must come first: for a path of 10 characters and an ending of 13, the
        // unsigned subtraction would wrap to a huge offset and compare would throw.
        if (path.size() >= pathEnd.size() && path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
            return s;
    }
    return json();
}

// Distance over the floor only: x and z count, and height (index 1) is left out, so a seat or
// target may lie higher or lower than the agent.
float Distance(const json& a, const json& b) {
    const float dx = a[0].get<float>() - b[0].get<float>(), dz = a[2].get<float>() - b[2].get<float>();
    return std::sqrt(dx * dx + dz * dz);
}

// The wait ends when the unit turns to "sec", with 60 showing. After 44.5 s about 15.5 s are left,
// shown as 16; one second later about 14.5 s are left, shown as 15. The half second keeps both
// samples away from the moment the number changes.
TEST(HouseLife, TheCountdownShowsNumberAndUnitAndItsClockTicksFromFifteenSecondsLeft) {
    const auto run = Play("audio\n"
                          "wait-text \"sec\" 120\n"
                          "dump Canvas/Timer\ndump Canvas/TimerUnit\n"
                          "wait 44.5\naudio\ndump Canvas/Timer\n"
                          "wait 1\naudio\ndump Canvas/Timer\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto dumps = All(run, "dump");
    // The indexes follow the script: 0 is the number and 1 the unit at 60 s, 2 and 3 the number at
    // 16 and 15. The count is asserted first so that none of them reads past the end.
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(Fields(dumps[0], "Text")["text"], "60") << "the number has a text of its own";
    EXPECT_EQ(Fields(dumps[1], "Text")["text"], "sec") << "and so has its unit";
    EXPECT_EQ(Fields(dumps[2], "Text")["text"], "16");
    EXPECT_EQ(Fields(dumps[3], "Text")["text"], "15");

    const auto audio = All(run, "audio");
    ASSERT_EQ(audio.size(), 3u);
    EXPECT_EQ(audio[0]["listener"]["path"], "FPS Player/Pivot/Main Camera") << "heard at the player";
    EXPECT_EQ(Source(audio[0], "Sound_bgSound")["clip"], "music") << audio[0].dump();
    EXPECT_EQ(Source(audio[0], "Sound_babyCrySound")["clip"], "cry") << "the first level's baby cries";
    // The clock is looked up under the level-complete source, whose clip is tick_tock while it
    // ticks; a null result means that the answer lists no such source.
    EXPECT_TRUE(Source(audio[1], "Sound_levelCompleteSound").is_null()) << "no clock at 16 s left";
    const json clock = Source(audio[2], "Sound_levelCompleteSound");
    ASSERT_FALSE(clock.is_null()) << audio[2].dump();
    EXPECT_EQ(clock["clip"], "tick_tock");
    EXPECT_EQ(clock["playing"], true);
    EXPECT_EQ(clock["loop"], true);
}

// Where the granny sits after the level start, by the seed of the game's generator, and
// whether the television plays then.
struct Seat {
    int seed;
    // Index of the GrannySeat_ object she should be at; 0 is the seat in front of the television.
    int place;
};

TEST(HouseLife, AtLevelStartTheGrannyTakesHerSeatAndInFrontOfTheTelevisionItPlays) {
    // One seed for each outcome, television on and off. They depend on the order of the game's
    // random draws, so a change there can move her to another seat and call for new seeds.
    for (const Seat& c : {Seat{5, 0}, Seat{1, 1}}) {
        std::string script = "agent " + std::string(kGranny) + "\nanim " + kGranny + "\ndump " + kTv + "\n";
        for (int i = 0; i < 4; ++i)
            script += "dump Environment/LivingRoom/GrannyPlaces/GrannySeat_" + std::to_string(i) + "\n";
        const auto run = Play(script, "--seed " + std::to_string(c.seed));
        ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
        const json granny = All(run, "agent").at(0);
        const auto dumps = All(run, "dump");
        ASSERT_EQ(dumps.size(), 5u);
        // Stays -1 when she is not within 0.01 of a seat, which matches neither expected place.
        // Her position is compared with the seats' local positions, so the seats' parents must add
        // no offset.
        int at = -1;
        for (int i = 0; i < 4; ++i)
            if (Distance(granny["position"], Fields(dumps[1 + i], "Transform")["localPosition"]) < 0.01f) at = i;
        EXPECT_EQ(at, c.place) << "seed " << c.seed << ": " << granny.dump();
        EXPECT_EQ(granny["enabled"], false) << "seated, her agent rests";
        const json anim = All(run, "anim").at(0);
        EXPECT_EQ(anim["parameters"]["is_sit_idle"], true) << anim.dump();

        const json& tv = dumps[0];
        const bool watching = c.place == 0;
        EXPECT_EQ(tv["active"], watching) << "seed " << c.seed;
        if (watching) {
            const json video = Fields(tv, "VideoPlayer");
            ASSERT_FALSE(video.is_null()) << tv.dump();
            EXPECT_EQ(video["isLooping"], true);
            EXPECT_EQ(video["clip"]["name"], "tv_programme");
            EXPECT_TRUE(ComponentEnabled(tv, "MeshRenderer")) << "the screen is on while it plays";
        }
    }
}

// Declining the ad leads back to the pause box, where Resume is tapped. The first texts answer is
// taken while the question is open, the second 3 s after resuming.
TEST(HouseLife, ThePauseMenuOffersResumeExitAndSkipAndItsSkipAsksForTheAd) {
    const auto run = Play("tap PlayScreen/PauseButton\nwait 0.5\nbuttons\n"
                          "tap Dialogs/Pause/Box/Skip\nwait 0.5\ntexts\n"
                          "tap Dialogs/UnlockLevel/Box/No\ntap Dialogs/Pause/Box/Resume\nwait 3\ntexts\n",
                          "--ads nofill");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const std::string buttons = All(run, "buttons").at(0).dump();
    for (const char* label : {"Resume", "Exit", "Skip level"})
        EXPECT_NE(buttons.find(label), std::string::npos) << label << " in " << buttons;
    const auto texts = All(run, "texts");
    EXPECT_NE(texts.at(0).dump().find("Watch an ad to skip this level?"), std::string::npos) << texts.at(0).dump();
    EXPECT_EQ(texts.at(1).dump().find("Paused"), std::string::npos) << "resumed";
}

// Counted from the first agent answer, the baby is sampled at 0, 2, 10 and 23 s: setting off, on
// its way, arrived, and crawling again. The two anim answers belong to the samples at 10 and 23 s.
TEST(HouseLife, InTheCrawlingLevelTheBabyCrawlsFromTargetToTargetAndSitsBetween) {
    const std::string agent = std::string("agent ") + kBaby + "\n";
    const auto run = Play("call ReferenceManager ReferenceManager InitLevel 26\nwait 1\n"
                          "tap Dialogs/Message/Box/OK\nwait 1\n" +
                          agent + "wait 2\n" + agent + "wait 8\n" + agent + "anim " + kBaby + "\n" +
                          "wait 13\n" + agent + "anim " + kBaby + "\n" +
                          "dump Environment/BabyRoom/BabyCrawlTargets/CrawlTarget_0\n"
                          "dump Environment/BabyRoom/BabyCrawlTargets/CrawlTarget_1\n"
                          "dump Environment/BabyRoom/BabyCrawlTargets/CrawlTarget_2\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto agents = All(run, "agent");
    ASSERT_EQ(agents.size(), 4u);
    std::vector<json> targets;
    // The dumps come in script order, so index i here is CrawlTarget_i.
    for (const auto& d : All(run, "dump")) targets.push_back(Fields(d, "Transform")["localPosition"]);
    ASSERT_EQ(targets.size(), 3u);
    // Index of the target within 0.3 of a point, or -1 for none; the radius allows for stopping a
    // little short. It serves for destinations and for the baby's own position.
    auto targetAt = [&](const json& point) {
        for (size_t i = 0; i < targets.size(); ++i)
            if (Distance(point, targets[i]) < 0.3f) return static_cast<int>(i);
        return -1;
    };

    const json& off = agents[0];
    EXPECT_EQ(off["enabled"], true);
    EXPECT_EQ(off["onNavMesh"], true) << off.dump();
    const int first = targetAt(off["destination"]);
    EXPECT_TRUE(first == 1 || first == 2) << "never to the target it starts at: " << off.dump();
    // Both distances are measured to the destination of the first sample, so a smaller one after 2
    // s shows movement towards it and not just movement.
    EXPECT_LT(Distance(agents[1]["position"], off["destination"]), Distance(off["position"], off["destination"]))
        << "on its way: " << agents[1].dump();
    EXPECT_EQ(targetAt(agents[2]["position"]), first) << "arrived: " << agents[2].dump();
    // Taken as a copy because the vector All returns is gone once the statement ends.
    const json seated = All(run, "anim").at(0)["parameters"];
    EXPECT_EQ(seated["isSitIdl"], true) << seated.dump();
    EXPECT_EQ(seated["isCrawling"], false) << seated.dump();
    EXPECT_EQ(All(run, "anim").at(1)["parameters"]["isCrawling"], true);

    const json& again = agents[3];
    // Target 0, where it started, is allowed this time; only the target it has just rested at is
    // ruled out.
    const int next = targetAt(again["destination"]);
    EXPECT_NE(next, -1) << again.dump();
    EXPECT_NE(next, first) << "12 s later it crawls on to another target";
    EXPECT_GT(Distance(again["position"], targets[static_cast<size_t>(first)]), 0.2f) << again.dump();
}

}  // namespace
