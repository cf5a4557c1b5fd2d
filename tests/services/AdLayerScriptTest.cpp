// The ad layer in the real game, driven by scripts: pacing of interstitials, one callback
// per request, rewarded answers, the ad-loading popup under no fill, and the offline alert.

#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

using nlohmann::json;

// The fields of `type` in the i-th "dump" answer of the run.
json Fields(const wm::test::ScriptRun& run, int i, const std::string& type = "AdManager_Intersititial") {
    // Counts dump answers only: the test below short-circuits on other commands before it reaches
    // the increment. For i = 1 the first dump is passed over with seen at 0 and the second is
    // taken.
    int seen = 0;
    for (const auto& answer : run.answers) {
        if (answer.value("cmd", "") != "dump" || seen++ != i) continue;
        for (const auto& c : answer["components"])
            if (c["type"] == type) return c["fields"];
    }
    // Also reached when the dump exists but has no component of that type.
    ADD_FAILURE() << "no dump " << i << " with " << type;
    return json::object();
}

// Stops at the first bad answer and prints it; an answer without an "ok" field counts as bad.
bool AllOk(const wm::test::ScriptRun& run) {
    for (const auto& answer : run.answers)
        if (answer.value("ok", false) != true) {
            ADD_FAILURE() << answer.dump();
            return false;
        }
    return true;
}

constexpr const char* kStart = "wait 15\n";  // the SDK is ready and both formats have loaded

TEST(AdLayerScript, InterstitialsArePacedAndEachCallbackRunsOnce) {
    const auto run = wm::test::RunGame(std::string(kStart) +
                                           "call AdManager AdManager_Intersititial ShowInterAd\n"
                                           "dump AdManager\n"  // 0: showing, no callback yet
                                           "wait 2.3\n"
                                           "dump AdManager\n"  // 1: closed, 0.6 s real-time wait running
                                           "wait 1\n"
                                           "dump AdManager\n"  // 2: the callback has run
                                           "call AdManager AdManager_Intersititial ShowInterAd\n"
                                           "dump AdManager\n"  // 3: refused: callback at once
                                           "wait 104\n"
                                           "call AdManager AdManager_Intersititial ShowInterAd\n"
                                           "dump AdManager\n"  // 4: still refused before 110 s
                                           "wait 4\n"
                                           "dump AdManager\n"  // 5: allowed again
                                           "quit\n",
                                       "--scene 8");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Checked before the fields, so a command that failed is reported itself and not as a wrong
    // counter.
    ASSERT_TRUE(AllOk(run));
    EXPECT_EQ(Fields(run, 0)["isAdShowingUp"], true);
    EXPECT_EQ(Fields(run, 0)["interCallbacks"], 0);
    EXPECT_EQ(Fields(run, 1)["isAdShowingUp"], false);
    // The ad is gone but its callback is still to come; the two are separate steps.
    EXPECT_EQ(Fields(run, 1)["interCallbacks"], 0);
    EXPECT_EQ(Fields(run, 2)["interCallbacks"], 1);
    // A refused request is answered too: the count rises from 1 to 2 with no ad on screen, so a
    // caller waiting for its callback is not left hanging.
    EXPECT_EQ(Fields(run, 3)["interCallbacks"], 2);
    EXPECT_EQ(Fields(run, 3)["isAdShowingUp"], false);
    EXPECT_EQ(Fields(run, 4)["interCallbacks"], 3);
    EXPECT_EQ(Fields(run, 4)["canShowAd"], false);
    EXPECT_EQ(Fields(run, 5)["canShowAd"], true);
    // Still 3, as becoming allowed again does not by itself run a callback.
    EXPECT_EQ(Fields(run, 5)["interCallbacks"], 3);
}

// The rewarded ad opens at 95 s and has closed by 98 s. The dump at 118 s is therefore 20 to 23 s
// after the close, inside the thirty seconds, and the one at 130 s is 32 to 35 s after it, outside
// them.
TEST(AdLayerScript, ARewardedCloseHoldsInterstitialsOffForThirtySeconds) {
    const auto run = wm::test::RunGame(std::string(kStart) +
                                           "call AdManager AdManager_Intersititial ShowInterAd\n"
                                           "wait 95\n"
                                           "call AdManager AdManager_Intersititial ShowRewardedAd\n"
                                           "dump AdManager\n"  // 0: the start callback ran inside the call
                                           "wait 3\n"
                                           "dump AdManager\n"  // 1: rewarded once
                                           "wait 20\n"
                                           "dump AdManager\n"  // 2: past 110 s, but inside the hold-off
                                           "wait 12\n"
                                           "dump AdManager\n"  // 3: hold-off over
                                           "quit\n",
                                       "--scene 8");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(AllOk(run));
    // No wait stands between the call and this dump, so the start callback cannot have come later.
    EXPECT_EQ(Fields(run, 0)["rvStarts"], 1);
    EXPECT_EQ(Fields(run, 1)["rvRewarded"], 1);
    EXPECT_EQ(Fields(run, 1)["rvNotRewarded"], 0);
    EXPECT_EQ(Fields(run, 1)["isShowRVwithStatus"], false);
    // Shows that the ordinary 110 s pacing has run out, which leaves the hold-off as the reason
    // for the refusal on the next line.
    EXPECT_GE(Fields(run, 2)["timeSinceLastAd"].get<double>(), 110);
    EXPECT_EQ(Fields(run, 2)["canShowAd"], false);
    EXPECT_EQ(Fields(run, 3)["canShowAd"], true);
    EXPECT_EQ(Fields(run, 3)["rvRewarded"], 1);
}

TEST(AdLayerScript, ARewardReportedJustAfterTheDismissalStillCountsOnce) {
    struct Case {
        const char* seconds;
        int rewarded, notRewarded;
    };
    // The two delays lie on either side of the time the layer waits for a late reward: 0.3 s after
    // the close is still paid, 0.7 s is answered as not rewarded. Either way the two counters add
    // up to one answer.
    for (const Case c : {Case{"0.3", 1, 0}, Case{"0.7", 0, 1}}) {
        // The delay is set before the request, so that it applies to the ad about to be shown.
        const auto run = wm::test::RunGame(std::string(kStart) + "set-ad reward-after-close " + c.seconds +
                                               "\n"
                                               "call AdManager AdManager_Intersititial ShowRewardedAd\n"
                                               "wait 4\n"
                                               "dump AdManager\n"  // 0: the close was delivered
                                               "wait 5\n"
                                               "dump AdManager\n"  // 1: nothing more came of it
                                               "ads\n"
                                               "quit\n",
                                           "--scene 8");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        ASSERT_TRUE(AllOk(run));
        // The second dump comes five seconds after the first and must show the same counts, so a
        // reward arriving late neither adds an answer nor changes the one given.
        for (int i : {0, 1}) {
            EXPECT_EQ(Fields(run, i)["rvRewarded"], c.rewarded) << c.seconds << " s, dump " << i;
            EXPECT_EQ(Fields(run, i)["rvNotRewarded"], c.notRewarded) << c.seconds << " s, dump " << i;
        }
        // The stand-in did send its reward, after the dismissal.
        std::vector<std::string> rewardedEvents;
        // The ads command is the last but one, just before quit, hence the second answer from the
        // end.
        for (const auto& e : run.answers[run.answers.size() - 2]["ads"])
            if (e.value("format", "") == "REWARDED" && e.value("call", "") == "callback" &&
                (e["event"] == "hidden" || e["event"] == "reward-received"))
                rewardedEvents.push_back(e["event"]);
        // Both events must be there in this order for both delays; otherwise the 0.7 s case could
        // pass simply because no reward was ever sent.
        EXPECT_EQ(rewardedEvents, (std::vector<std::string>{"hidden", "reward-received"})) << c.seconds;
    }
}

// Two ways of counting are used here. Fields counts dumps, while the active helper takes the
// position among all answers, where the opening wait is 0, the first find is 2 and the find after
// the closing presses is 10. A command added to the script shifts the second kind.
TEST(AdLayerScript, NoFillBringsThePopupWithFourPollsAndCloseReportsLoadError) {
    const auto run = wm::test::RunGame(std::string(kStart) +
                                           "call AdManager AdManager_Intersititial ShowRewardedAd\n"
                                           "find AdManager/NoAdPopup/Panel\n"
                                           "wait 4.5\n"
                                           "dump AdManager/NoAdPopup\n"  // 0: polls done
                                           "find AdManager/NoAdPopup/Panel/Close\n"
                                           "find AdManager/NoAdPopup/Panel/Retry\n"
                                           "call AdManager/NoAdPopup NoAdPopup OnCloseClick\n"
                                           "call AdManager/NoAdPopup NoAdPopup OnCloseClick\n"
                                           "dump AdManager\n"  // 1
                                           "find AdManager/NoAdPopup/Panel\n"
                                           "quit\n",
                                       "--scene 8 --ads nofill");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(AllOk(run));
    auto active = [&](int i) { return run.answers[static_cast<size_t>(i)].dump(); };
    EXPECT_NE(active(2).find("\"active\":true"), std::string::npos) << active(2);
    // The first dump is of the popup object, so its component type has to be given in place of the
    // default.
    EXPECT_EQ(Fields(run, 0, "NoAdPopup")["polls"], 4);
    EXPECT_NE(active(5).find("\"active\":true"), std::string::npos) << active(5);
    EXPECT_NE(active(6).find("\"active\":true"), std::string::npos) << active(6);
    // The second press finds the request already answered.
    EXPECT_EQ(Fields(run, 1)["rvLoadErrors"], 1);
    // No ad was shown, so the start callback must not have run, although the request did get an
    // answer.
    EXPECT_EQ(Fields(run, 1)["rvStarts"], 0);
    EXPECT_EQ(Fields(run, 1)["isShowRVwithStatus"], false);
    // Closing hides the panel, the same object that was found active in answer 2.
    EXPECT_NE(active(10).find("\"active\":false"), std::string::npos) << active(10);
}

// Being offline differs from having no fill: the player sees an alert, and the request is dropped
// without even a load error.
TEST(AdLayerScript, OfflineShowsTheAlertAndRunsNoCallback) {
    const auto run = wm::test::RunGame(std::string(kStart) +
                                           "set-online false\n"
                                           "call AdManager AdManager_Intersititial ShowRewardedAd\n"
                                           "find GameManager/AlertDialog\n"
                                           "wait 6\n"
                                           "dump AdManager\n"
                                           "quit\n",
                                       "--scene 8");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(AllOk(run));
    // Answer 3 is the find: the opening wait, set-online and the call come before it.
    EXPECT_NE(run.answers[3].dump().find("\"active\":true"), std::string::npos) << run.answers[3].dump();
    const json f = Fields(run, 0);
    // Read six seconds after the request, so a delayed callback would show up in these four
    // counters as well.
    EXPECT_EQ(f["rvStarts"], 0);
    EXPECT_EQ(f["rvRewarded"], 0);
    EXPECT_EQ(f["rvNotRewarded"], 0);
    EXPECT_EQ(f["rvLoadErrors"], 0);
}

// A failure rate of 1 makes every ad fail at display, after it has loaded. An interstitial then
// ends like a normal close, with its callback, while a rewarded request ends as a load error.
TEST(AdLayerScript, AdsThatFailToDisplayStillAnswerOnceAndPacingGoesOn) {
    const auto run = wm::test::RunGame(std::string(kStart) +
                                           "call AdManager AdManager_Intersititial ShowInterAd\n"
                                           "wait 1.5\n"
                                           "dump AdManager\n"  // 0: taken as a close
                                           "call AdManager AdManager_Intersititial ShowRewardedAd\n"
                                           "wait 1\n"
                                           "dump AdManager\n"  // 1: the rewarded request failed once
                                           "wait 3\n"
                                           "dump AdManager\n"  // 2: the pacing clock runs
                                           "quit\n",
                                       "--scene 8 --ad-failure-rate 1");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(AllOk(run));
    EXPECT_EQ(Fields(run, 0)["interCallbacks"], 1);
    EXPECT_EQ(Fields(run, 0)["isAdShowingUp"], false);
    // The start callback has run even though the ad never appeared, so a caller must be ready for
    // a load error after a start.
    EXPECT_EQ(Fields(run, 1)["rvStarts"], 1);
    EXPECT_EQ(Fields(run, 1)["rvLoadErrors"], 1);
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(Fields(run, 1)["rvRewarded"].get<int>() + Fields(run, 1)["rvNotRewarded"].get<int>(), 0);
    EXPECT_EQ(Fields(run, 1)["isShowRVwithStatus"], false);
    EXPECT_EQ(Fields(run, 2)["isAdShowingUp"], false);
    // About four seconds of script time lie between the two dumps; a layer that still believed an
    // ad was showing could hold this clock still.
    EXPECT_GT(Fields(run, 2)["timeSinceLastAd"].get<double>(), Fields(run, 0)["timeSinceLastAd"].get<double>());
    // The one failure is not reported again during the later wait.
    EXPECT_EQ(Fields(run, 2)["rvLoadErrors"], 1);
}

// Leaves out the usual opening wait because the first request has to come at 0.5 s. Ads become
// available at 1.5 s and the second request follows at 14.5 s, which gives the layer 13 s to load
// one.
TEST(AdLayerScript, AReadinessTestBeforeTheSdkIsReadyDoesNotStopInterstitials) {
    // This call asks before the SDK is ready, while the network has no ads; an answer
    // nobody heard would leave the layer loading for ever.
    const auto run = wm::test::RunGame("wait 0.5\n"
                                       "call AdManager AdManager_Intersititial ShowInterAd\n"
                                       "dump AdManager\n"  // 0: refused at once
                                       "wait 1\n"
                                       "set-ad-fill fill\n"
                                       "wait 13\n"
                                       "call AdManager AdManager_Intersititial ShowInterAd\n"
                                       "dump AdManager\n"  // 1: the loaded ad shows
                                       "quit\n",
                                       "--scene 8 --ads nofill");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(AllOk(run));
    // Even this early, the refused request gets its callback.
    EXPECT_EQ(Fields(run, 0)["interCallbacks"], 1);
    // An ad can be on screen only if the layer went on to load one after the early refusal.
    EXPECT_EQ(Fields(run, 1)["isAdShowingUp"], true);
}

}  // namespace
