// The first stretch of the main road, driven through the real game binary.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace {

using wm::test::RunGame;
using wm::test::ScriptRun;

// Answers are counted from 0, one for each script line, so in "frames 1\npref device_id\n" the
// preference is answer 1. The fallback is static because the function returns a reference, which
// must outlive the call; an index past the end gives that null value instead of reading outside
// the vector.
const nlohmann::json& Answer(const ScriptRun& run, size_t i) {
    static const nlohmann::json none;
    return i < run.answers.size() ? run.answers[i] : none;
}

// Picks day 1, January 1996 and confirms, as a person would on the gate.
const char* kPassGate =
    "select \"Canvas/AgeCheckPanel/Day\" \"1\"\n"
    "select \"Canvas/AgeCheckPanel/Month\" \"1\"\n"
    "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\n"
    "tap \"OK\"\n";

TEST(MainRoad, MemorySizeChoosesTheHomeScene) {
    struct Case {
        int memoryMb;
        const char* scene;
    };
    // The two sizes are neighbours, so they pin the limit exactly: 2295 MB leads to HomeLite and
    // 2296 MB to Home.
    const Case cases[] = {{2295, "HomeLite"}, {2296, "Home"}};
    for (const auto& c : cases) {
        const auto run = RunGame(std::string("frames 1\n") + kPassGate + "wait-scene " + c.scene + " 5\n",
                                 "--date 2026-06-01 --memory-mb " + std::to_string(c.memoryMb));
        // No answer is read here, so the exit code alone carries the verdict of the wait-scene
        // line.
        EXPECT_EQ(run.exitCode, 0) << c.memoryMb << " MB: " << run.stderrText;
    }
}

TEST(MainRoad, ScreenShapeIsStoredAsTheScreenClass) {
    struct Case {
        const char* screen;
        int deviceId;
    };
    // Long side over short side: about 1.78 stores 0, 2.17 stores 1 and 1.33 stores 2. Turning
    // 1080x2340 on its side keeps class 1. The square screen gets 0, although its ratio of 1 lies
    // nearer to the 1.33 of class 2.
    const Case cases[] = {{"1080x1920", 0}, {"1080x2340", 1}, {"1536x2048", 2}, {"2340x1080", 1}, {"1000x1000", 0}};
    for (const auto& c : cases) {
        const auto run = RunGame("frames 1\npref device_id\n", std::string("--screen ") + c.screen);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(Answer(run, 1)["value"], c.deviceId) << c.screen;
    }
}

TEST(MainRoad, TheAgeGateShowsOnTheFirstRunOnly) {
    // Both runs get the same data directory, so the second one starts with the preferences that
    // the first one stored.
    const std::string data = wm::test::FreshDataDir();
    const auto first = RunGame(std::string("frames 1\nfind Canvas/AgeCheckPanel\n") + kPassGate +
                                   "wait-scene Home 5\npref agekey\npref show_age_once1\n",
                               "--date 2026-06-01", data);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_EQ(Answer(first, 1)["active"], true);
    // Born on 1 January 1996 and asked on 1 June 2026, the birthday has passed: 2026 - 1996 = 30.
    EXPECT_EQ(Answer(first, 7)["value"], 30);
    EXPECT_EQ(Answer(first, 8)["value"], 1);

    // This script has no gate steps, so reaching Home within its second also shows that nothing
    // waits for an answer.
    const auto second = RunGame("frames 1\nfind Canvas/AgeCheckPanel\nwait-scene Home 1\n", "--date 2026-06-01", data);
    EXPECT_EQ(second.exitCode, 0) << second.stderrText;
    EXPECT_EQ(Answer(second, 1)["active"], false);
    std::filesystem::remove_all(data);
}

TEST(MainRoad, AnAgeBelowOneStoresNothingAndStillGoesOn) {
    // Born in December 2025 and asked in June 2026: not yet one year old.
    const auto run = RunGame(
        "frames 1\nselect \"Canvas/AgeCheckPanel/Day\" \"1\"\nselect \"Canvas/AgeCheckPanel/Month\" \"12\"\n"
        "select \"Canvas/AgeCheckPanel/Year\" \"2025\"\ntap \"OK\"\nwait-scene Home 5\npref agekey\npref show_age_once1\n",
        "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // A null value means that the key was not stored. The flag below is stored all the same, the
    // one that reads 1 after an ordinary pass through the gate.
    EXPECT_TRUE(Answer(run, 6)["value"].is_null());
    EXPECT_EQ(Answer(run, 7)["value"], 1);
}

// The home scene, past the gate: its loading bar and its funnel event.
std::string ToHome() { return std::string("frames 1\n") + kPassGate + "wait-scene Home 5\n"; }

// ToHome takes up answers 0 to 5 (frames, three selects, the tap and the wait), so the lines added
// after it count from 6. The same offset holds in the tests below.
TEST(MainRoad, HomeLoadingBarRunsFiftyStepsOverFiveSecondsThenLogsTheMenu) {
    const auto run = RunGame(ToHome() +
                                 "wait 0.25\ndump GameManager/LoadingCanvas/Percent\n"  // two steps: 0 %, then 2 %
                                 "wait 2.4\ndump GameManager/LoadingCanvas/Percent\n"   // twenty-six steps
                                 "wait 2.4\nfind GameManager/LoadingCanvas\nevents\n",
                             "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The label is found by its place in the dump, as the third component of Percent, so
    // reordering that object's components breaks this lookup.
    auto percent = [&](size_t i) { return Answer(run, i)["components"][2]["fields"]["text"].get<std::string>(); };
    EXPECT_EQ(percent(7), "2%");
    // The first step shows 0 %, so n steps show 2 * (n - 1) %: after 2.65 s there have been
    // twenty-six, which gives 50 %.
    EXPECT_EQ(percent(9), "50%");
    // The waits add up to 5.05 s, just past the end of the bar, when its canvas is hidden.
    EXPECT_EQ(Answer(run, 11)["active"], false);
    bool menuLoaded = false;
    for (const auto& e : Answer(run, 12)["events"])
        if (e.value("name", "") == "SF_0_MainMenuLoaded") menuLoaded = true;
    EXPECT_TRUE(menuLoaded) << "analytics is ready before the bar ends";
}

TEST(MainRoad, OfflineTheMenuEventIsDroppedAndPlayShowsTheNetworkAlert) {
    // The menu greets an offline start with the alert; once it is closed, Play shows it again.
    const auto run = RunGame(ToHome() + "wait 5.2\nevents\ntap OK\ntap Play\nwait 1\ntexts\nscene\n",
                             "--date 2026-06-01 --offline");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    for (const auto& e : Answer(run, 7)["events"]) EXPECT_NE(e.value("name", ""), "SF_0_MainMenuLoaded");
    // Searching the whole answer as one string keeps the check independent of which object shows
    // the alert.
    const std::string texts = Answer(run, 11).dump();
    EXPECT_NE(texts.find("Please enable your network and retry!"), std::string::npos);
    // Play must not leave the scene while offline.
    EXPECT_EQ(Answer(run, 12)["active"]["name"], "Home");
}

TEST(MainRoad, PlayRelaysToTheHouseAfterTwoSeconds) {
    const auto run = RunGame(ToHome() +
                                 "wait 5.2\ntap Play\nwait-scene SceneSwitcher 2\npref Scene_no\n"
                                 "wait 1.9\nscene\nwait-scene House 1\n",
                             "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The target is already stored while the relay scene is active; 1 is the value that leads to
    // House.
    EXPECT_EQ(Answer(run, 9)["value"], 1);
    // At 1.9 s the relay is still just short of its 2 s. The last wait-scene then allows one more
    // second for House, and the exit code reports whether it came.
    EXPECT_EQ(Answer(run, 11)["active"]["name"], "SceneSwitcher") << "the relay waits its 2 s";
}

TEST(MainRoad, ADeepLinkToAListedMiniGameOpensItsPanelWhenTheBarEnds) {
    struct Case {
        const char* link;
        bool opens;
    };
    // The part after the question mark names the mini-game. An unlisted name must leave the panel
    // closed and still let the run end with exit code 0.
    const Case cases[] = {{"wendmoor://open?WaterPark", true}, {"wendmoor://open?Nowhere", false}};
    for (const auto& c : cases) {
        const auto run = RunGame(ToHome() + "wait 5.2\nfind GameManager/EventsPanel\n",
                                 std::string("--date 2026-06-01 --deeplink ") + c.link);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(Answer(run, 7)["active"], c.opens) << c.link;
        EXPECT_EQ(run.stderrText.find(c.link), std::string::npos) << "the link itself never reaches the log";
    }
}

}  // namespace
