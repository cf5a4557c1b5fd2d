// Devices with little memory on the real game: past the age gate they open the low-memory
// menu, whose Play goes through the relay into the low-memory house and remembers it; the
// house starts the saved level of its cycle with its text and clock, completes into its own
// dialog, asking the ad layer the menu brought for an interstitial, and Next plays the
// following level. Offline, Play shows the offline dialog and stays.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/GameProcess.h"

namespace {

using wm::test::AnswersTo;
using wm::test::LastAnswer;
using wm::test::RunGame;

const char* kLowMemory = "--date 2026-06-01 --memory-mb 2295";
const char* kComplete = "call ReferenceManagerLED ReferenceManagerLED ShowCompleteDialog\n";

// The ad layer's requests of `call` ("load", "show") for `format` ("INTER", "REWARDED").
int AdCalls(const nlohmann::json& ads, const char* call, const char* format) {
    int n = 0;
    for (const auto& e : ads["ads"]) n += e.value("call", "") == call && e.value("format", "") == format;
    return n;
}

TEST(LowMemRoad, PlayGoesThroughTheRelayIntoTheHouseWhoseCycleMovesOnWithNext) {
    const auto run = RunGame(wm::test::kPastTheAgeGate +
                                 "wait-scene HomeLite 5\nfind MenuLED/Buttons\ntap \"Play\"\n"
                                 "wait-scene SceneSwitcher 5\nfind GameManagerLED/LoadingCanvas\n"
                                 "wait-scene HouseLite 10\npref Scene_no\nfind MenuLED/Buttons\n"
                                 "find-type StoreManagerLED\n"
                                 "wait-text \"Find the pacifier\" 5\nfind GameManagerLED/LoadingCanvas\n" +
                                 // the time a person takes over the pacifier: the interstitial has loaded
                                 "wait 5\nads\n" + kComplete + "wait-text \"Level Completed\" 5\nads\ntap Next\n"
                                 "wait-text \"Find out yellow ball\" 5\npref currentlevelled\npref completeLevel\n",
                             kLowMemory);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto ads = AnswersTo(run, "ads");
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(AdCalls(ads[0], "show", "INTER"), 0) << "nothing shown while playing";
    EXPECT_EQ(AdCalls(ads[1], "show", "INTER"), 1) << "the completion's interstitial";
    const auto found = AnswersTo(run, "find");
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0]["active"], true) << "the menu's buttons";
    EXPECT_EQ(found[1]["active"], true) << "the loading canvas over the relay";
    EXPECT_EQ(found[2]["exists"], false) << "the menu is gone with its scene";
    EXPECT_EQ(found[3]["active"], false) << "the house took the loading canvas down";
    EXPECT_EQ(LastAnswer(run, "find-type")["paths"].size(), 1u) << "the game manager stays through the loads";
    const auto prefs = AnswersTo(run, "pref");
    ASSERT_EQ(prefs.size(), 3u);
    EXPECT_EQ(prefs[0]["value"], 10);
    EXPECT_EQ(prefs[1]["value"], 1);
    EXPECT_EQ(prefs[2]["value"], 1);
}

TEST(LowMemRoad, TheLastLevelOfTheCycleWrapsToTheFirst) {
    const auto run = RunGame(wm::test::kPastTheAgeGate + "set-pref currentlevelled int 4\n"
                                 "wait-scene HomeLite 5\ntap \"Play\"\nwait-scene HouseLite 10\n"
                                 "wait-text \"Pull off diaper from baby\" 5\n" +
                                 kComplete + "wait-text \"Level Completed\" 5\ntap Next\n"
                                 "wait-text \"Find the pacifier\" 5\npref currentlevelled\npref completeLevel\n",
                             kLowMemory);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto prefs = AnswersTo(run, "pref");
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(prefs[0]["value"], 0);
    EXPECT_EQ(prefs[1]["value"], 5);
}

// The bot from the menu: Play, the relay, the house; the whole cycle of five levels (the
// pacifier, the toy, the toilet, the music and the diaper change, whose steps nothing glows
// for and the mini-map marker leads through) with Next between, each paying nothing.
TEST(LowMemRoad, TheBotPlaysTheWholeCycleFromTheMenuWithNextBetween) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = RunGame(wm::test::kPastTheAgeGate + "wait-scene HomeLite 5\nbot 5 240\n"
                                 "pref currentlevelled\npref completeLevel\npref Scene_no\npref player_coins\n"
                                 "pref chapter_shoping\npref control_t\nscene\nads\n",
                             kLowMemory, data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto bot = LastAnswer(run, "bot");
    ASSERT_EQ(bot["ok"], true) << bot.dump();
    ASSERT_EQ(bot["levels"].size(), 5u) << bot.dump();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bot["levels"][i]["level"], i + 1) << bot.dump();
        EXPECT_EQ(bot["levels"][i]["coins"], 0) << bot.dump();
    }
    EXPECT_EQ(LastAnswer(run, "scene")["active"]["name"], "HouseLite");
    const auto prefs = AnswersTo(run, "pref");
    ASSERT_EQ(prefs.size(), 6u);
    EXPECT_EQ(prefs[0]["value"], 4) << "Next was pressed after the first four";
    EXPECT_EQ(prefs[1]["value"], 5) << "the last level completed counts";
    EXPECT_EQ(prefs[2]["value"], 10);
    EXPECT_EQ(prefs[3].value("value", nlohmann::json()), nlohmann::json()) << "no coins paid";
    EXPECT_EQ(prefs[4].value("value", nlohmann::json()), nlohmann::json()) << "the shopping chapter stays locked";
    EXPECT_EQ(prefs[5]["value"], 1) << "the control tutorial was followed";
    const auto ads = LastAnswer(run, "ads");
    EXPECT_GE(AdCalls(ads, "show", "INTER"), 1) << "the first completion's interstitial";
    EXPECT_EQ(AdCalls(ads, "load", "REWARDED"), 0) << "a device this small loads no rewarded ad";

    // A second start: the cycle's first level again, with no tutorial.
    const auto again = RunGame("wait-scene HomeLite 5\nset-pref currentlevelled int 0\ntap \"Play\"\n"
                               "wait-scene HouseLite 10\nwait-text \"Find the pacifier\" 5\nwait 2\n"
                               "find HUD/Tutorial_JoyStick\n",
                               kLowMemory, data);
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    EXPECT_EQ(LastAnswer(again, "find")["active"], false);
}

// The loading screen over the relay shows the background of the phone's shape.
TEST(LowMemRoad, TheLoadingScreenOverTheRelayShowsTheBackgroundOfTheScreen) {
    for (const auto& [screen, picture] : {std::pair{"1080x1920", "iphoneloadingbg"}, {"1080x2340", "xMaxloadingbg"},
                                          {"1536x2048", "ipadloadingbg"}}) {
        const auto run = RunGame(wm::test::kPastTheAgeGate + "wait-scene HomeLite 5\ntap \"Play\"\n"
                                     "wait-scene SceneSwitcher 5\nframes 1\ndump GameManagerLED/LoadingCanvas\n",
                                 std::string(kLowMemory) + " --screen " + screen);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const auto canvas = LastAnswer(run, "dump");
        EXPECT_EQ(canvas["active"], true) << screen;
        std::string shown;
        for (const auto& c : canvas["components"])
            if (c["type"] == "Image") shown = c["fields"]["sprite"];
        EXPECT_EQ(shown, picture) << screen;
    }
}

TEST(LowMemRoad, OfflinePlayShowsTheDialogAndStays) {
    const auto run = RunGame(wm::test::kPastTheAgeGate +
                                 "wait-scene HomeLite 5\nwait 1\ntap MenuLED/OfflineDialog/OK\ntap \"Play\"\nwait 3\n"
                                 "scene\nfind MenuLED/OfflineDialog\nfind MenuLED/Buttons\npref Scene_no\n",
                             std::string(kLowMemory) + " --offline");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(LastAnswer(run, "scene")["active"]["name"], "HomeLite");
    const auto found = AnswersTo(run, "find");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]["active"], true) << "the offline dialog";
    EXPECT_EQ(found[1]["active"], true) << "the buttons stay";
    EXPECT_NE(LastAnswer(run, "pref").value("value", nlohmann::json()), 10);
}

}  // namespace
