/*
 * Drives the platform side of the game through script lines and command-line flags: pauses, ads,
 * analytics events, notifications, network state, the date and deep links. The fixture's tests
 * execute lines on a driver in this process, then read either the JSON answer or the state of the
 * platform classes, which is static and shared between them. Timed steps depend on the order of
 * the lines, since a wait has to outlast the delay set before it. The deep-link tests and the
 * bad-flag test start the whole game as a separate process and look at its answers, exit code and
 * error output.
 */
#include "app/AppOptions.h"
#include "app/CoreVerbs.h"
#include "app/PlatformVerbs.h"
#include "app/ScriptDriver.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/BannerNetworkSdk.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {

// Notes each pause and resume the application reports.
class PauseRecorder : public MonoBehaviour {
    WM_COMPONENT(PauseRecorder, MonoBehaviour)
public:
    // Writes to the shared Journal(), which the test reads back without needing a pointer to the
    // component.
    void OnApplicationPause(bool paused) override {
        Journal().push_back(paused ? "pause" : "resume");
    }
};
WM_REGISTER_COMPONENT(PauseRecorder)

namespace {

class PlatformVerbsTest : public EngineFixture {
protected:
    PlatformVerbsTest() : driver(1.0f / 60) {
        CoreVerbs::Register(driver);
        PlatformVerbs::Register(driver);
    }
    // Runs a line that must succeed. The check is an EXPECT, so a refused line is reported with
    // its full answer and the test goes on. Lines that are meant to fail go straight to
    // driver.Execute instead.
    ScriptDriver::Json Run(const std::string& line) {
        auto answer = driver.Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << " -> " << answer.dump();
        return answer;
    }
    ScriptDriver driver;
};

TEST_F(PlatformVerbsTest, PauseAndResumeReachTheComponents) {
    GameObject::Create("Listener")->AddComponent<PauseRecorder>();
    Run("frames 1");
    Run("app-pause");
    Run("app-resume");
    // The whole journal is compared, so the frame played before the pause must not have reported a
    // pause or resume of its own.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(PlatformVerbsTest, AdsVerbsSetTheStandInAndReadItsAnswers) {
    Run("set-ad load 0.2");
    Run("set-ad-fill nofill");
    AdMediationSdk::LoadInterstitial("inter");
    // Longer than the 0.2 seconds set for a load, so the answer has arrived by the time the log is
    // read.
    Run("wait 0.3");
    auto ads = Run("ads")["ads"];
    // One entry for the call and one for its callback. The failed load is therefore entries 0 and
    // 1 of the log, which the later "ads 2" lines skip.
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0]["call"], "load");
    EXPECT_EQ(ads[0]["fill"], "nofill");
    EXPECT_EQ(ads[1]["event"], "load-failed");
    EXPECT_EQ(ads[1]["code"], AdError::kNoFill);

    Run("set-ad-fill fill");
    Run("set-ad length 1");
    // With a rate of 0 the ad cannot fail to display by chance, which would change the list of
    // events expected below.
    Run("set-ad failure-rate 0");
    AdMediationSdk::LoadRewardedAd("rv");
    Run("wait 0.3");
    AdMediationSdk::ShowRewardedAd("rv");
    // Two frames are enough for the ad to be up and far short of its length of 1 second, so it is
    // still showing.
    Run("frames 2");
    const auto during = Run("ads 2");
    EXPECT_EQ(during["showing"]["format"], "REWARDED");
    // Together with the two frames already played this passes the ad's 1 second, so the ad has
    // closed itself.
    Run("wait 1");
    std::vector<std::string> events;
    const auto after = Run("ads 2");
    // Flattens the log to one word per entry: a callback gives its event, and a plain call gives
    // the call's name. The list then shows requests and replies in the order they happened.
    for (const auto& e : after["ads"])
        events.push_back(e["call"] == "callback" ? e["event"].get<std::string>()
                                                 : e["call"].get<std::string>());
    EXPECT_EQ(events, (std::vector<std::string>{"load", "loaded", "show", "displayed",
                                                "revenue-paid", "reward-received", "hidden"}));
    EXPECT_EQ(BannerNetworkSdk::settings().fill, AdFill::Fill)
        << "the fill verb sets both networks";
}

TEST_F(PlatformVerbsTest, EventsNotificationsOnlineAndDate) {
    const std::string dir = FreshDataDir();
    // Points the application at a fresh folder before anything is logged or scheduled, so the test
    // works apart from the data of other runs.
    Application::SetPaths(dir, ".");
    Run("set-date 2025-04-01T08:30");
    AnalyticsSdk::LogEvent("one");
    AnalyticsSdk::LogEvent("two");
    // Two events were logged and the argument 1 leaves just the second. Its date comes from the
    // clock set above, with the seconds filled in as 00.
    const auto events = Run("events 1")["events"];
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "two");
    EXPECT_EQ(events[0]["date"], "2025-04-01T08:30:00");

    Notification n;
    n.channel = "channel_id";
    n.title = "Wendmoor";
    // The parse result is dereferenced unchecked, which is fine only because the literal is a
    // valid date. Keep it valid when changing it.
    n.fireTime = *Device::ParseDate("2025-04-02T08:30");
    n.intentData = "generalNotification";
    LocalNotifications::Schedule(n);
    LocalNotifications::SetOpenedWith("7");
    const auto schedule = Run("notifications");
    ASSERT_EQ(schedule["scheduled"].size(), 1u);
    EXPECT_EQ(schedule["scheduled"][0]["fire-time"], "2025-04-02T08:30:00");
    EXPECT_EQ(schedule["scheduled"][0]["data"], "generalNotification");
    EXPECT_EQ(schedule["opened"], "7");

    Run("set-online false");
    EXPECT_FALSE(Reachability::deviceOnline());
    Run("set-online true");
    EXPECT_TRUE(Reachability::deviceOnline());
    // The order matters: the runtime is reset and the paths are put back before the folder goes,
    // so the application does not keep a path to a removed folder.
    Runtime::ResetAll();
    Application::SetPaths(".", ".");
    std::filesystem::remove_all(dir);
}

TEST_F(PlatformVerbsTest, ALateRewardIsSentAfterTheDismissal) {
    // The times are chosen to leave room on both sides. The ad closes 1 second after it is shown,
    // and the reward is due 0.3 seconds later, at 1.3. The first look is at 1.1, after the close
    // but before the reward, and the second is at 1.1 + 0.35 = 1.45, after both.
    Run("set-ad load 0.2");
    Run("set-ad length 1");
    Run("set-ad reward-after-close 0.3");
    AdMediationSdk::LoadRewardedAd("rv");
    Run("wait 0.3");
    AdMediationSdk::ShowRewardedAd("rv");
    Run("wait 1.1");
    // Reads the whole log at each call and keeps just the two callbacks of interest, so the second
    // list repeats "hidden" and shows the order.
    auto events = [&] {
        std::vector<std::string> seen;
        const auto answer = Run("ads");
        for (const auto& e : answer["ads"]) {
            // Read with a default because an entry for a plain call may have no event, and a const
            // JSON object cannot be indexed by a missing key.
            const std::string event = e.value("event", "");
            if (e.value("call", "") == "callback" && (event == "hidden" || event == "reward-received"))
                seen.push_back(event);
        }
        return seen;
    };
    EXPECT_EQ(events(), std::vector<std::string>{"hidden"});
    Run("wait 0.35");
    EXPECT_EQ(events(), (std::vector<std::string>{"hidden", "reward-received"}));
    Run("set-ad reward-after-close off");
    // Off is kept as a negative delay. The verb does not take a negative number for it, so the
    // word "off" is the way to get there.
    EXPECT_LT(AdMediationSdk::settings().rewardAfterCloseSeconds, 0);
}

TEST_F(PlatformVerbsTest, ADeepLinkWithoutTheGameIsRefused) {
    // Run expects ok to be true, so a refused link is still a successful command. The refusal is
    // told by accepted, and the link is kept as the launch URL all the same.
    const auto answer = Run("deeplink \"wendmoor://open?WaterPark\"");
    EXPECT_EQ(answer["cmd"], "deeplink");
    EXPECT_EQ(answer["accepted"], false);
    EXPECT_EQ(Device::launchUrl(), "wendmoor://open?WaterPark");
}

TEST_F(PlatformVerbsTest, BadArgumentsAnswerWithAnError) {
    // Covers wrong words, a day that does not exist, missing and surplus arguments, negative and
    // fractional counts, an unknown setting and a failure rate above 1.
    const char* lines[] = {"set-online maybe",
                           "set-ad-fill lots",
                           "set-date 2025-02-30",
                           "set-date",
                           "events -1",
                           "events 1.5",
                           "ads x",
                           "set-ad speed 3",
                           "set-ad failure-rate 2",
                           "set-ad length -1",
                           "set-ad reward-after-close -1",
                           "set-ad reward-after-close soon",
                           "deeplink",
                           "deeplink a b",
                           "app-pause now",
                           "notifications all"};
    for (const char* line : lines) {
        // Executed directly, since Run would report the expected refusals as test failures.
        const auto answer = driver.Execute(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_FALSE(answer["error"].get<std::string>().empty()) << line;
    }
}

TEST_F(PlatformVerbsTest, FlagsBecomeDeviceFactsAndStandInSettings) {
    std::vector<std::string> args = {"wendmoor",
                                     "--headless",
                                     "--memory-mb",
                                     "2295",
                                     "--screen",
                                     "1536x2048",
                                     "--date",
                                     "2024-12-31T22:00",
                                     "--deeplink",
                                     "wendmoor://open?DiaperThrow",
                                     "--notification-data",
                                     "5",
                                     "--offline",
                                     "--probe-url",
                                     "http://127.0.0.1:1/",
                                     "--muted",
                                     "--installed-apps",
                                     "com.a,com.b",
                                     "--ads",
                                     "slow",
                                     "--ad-load-s",
                                     "0.25",
                                     "--ad-seconds",
                                     "4",
                                     "--ad-failure-rate",
                                     "0.5"};
    // argv holds pointers into the strings of args, so args must not be resized or edited until
    // parsing is done.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    int exitCode = 0;
    auto options = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), exitCode);
    ASSERT_TRUE(options);
    // Parsing fills the options, and this separate step carries them over to the device, network
    // and ad classes checked below.
    CommandLine::ApplyPlatform(*options);
    EXPECT_EQ(Device::systemMemorySize(), 2295);
    EXPECT_EQ(Device::screenWidth(), 1536);
    EXPECT_EQ(Device::screenHeight(), 2048);
    EXPECT_TRUE(AdMediationSdk::IsTablet());
    // The flag gave no seconds, and the formatted date shows them as 00.
    EXPECT_EQ(Device::FormatDate(Device::Now()), "2024-12-31T22:00:00");
    EXPECT_EQ(Device::launchUrl(), "wendmoor://open?DiaperThrow");
    ASSERT_TRUE(LocalNotifications::lastOpened());
    EXPECT_EQ(LocalNotifications::lastOpened()->intentData, "5");
    EXPECT_FALSE(Reachability::deviceOnline());
    EXPECT_EQ(Reachability::probeUrl(), "http://127.0.0.1:1/");
    EXPECT_TRUE(Device::muted());
    EXPECT_EQ(Device::installedApps(), (std::vector<std::string>{"com.a", "com.b"}));
    const AdSettings& ads = AdMediationSdk::settings();
    EXPECT_EQ(ads.fill, AdFill::Slow);
    EXPECT_DOUBLE_EQ(ads.loadSeconds, 0.25);
    EXPECT_DOUBLE_EQ(ads.adSeconds, 4);
    EXPECT_DOUBLE_EQ(ads.displayFailureRate, 0.5);
    // One --ads flag sets the fill of both ad networks.
    EXPECT_EQ(BannerNetworkSdk::settings().fill, AdFill::Slow);
}

// Picks day 1, January 1996 and confirms, as a person would on the gate.
const char* kPassGate =
    "frames 1\n"
    "select \"Canvas/AgeCheckPanel/Day\" \"1\"\n"
    "select \"Canvas/AgeCheckPanel/Month\" \"1\"\n"
    "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\n"
    "tap \"OK\"\n"
    "wait-scene Home 5\n";

TEST(PlatformDeepLinks, ALinkWhileTheGameRunsOpensItsMiniGameAsTheLaunchLinkDoes) {
    // 7, 8: on the menu, an unknown link is refused and opens nothing; 9, 10: a listed one
    // opens its panel at once.
    const auto run = RunGame(std::string(kPassGate) +
                                 "wait 5.2\n"
                                 "deeplink wendmoor://open?Nowhere\n"
                                 "find GameManager/EventsPanel\n"
                                 "deeplink \"wendmoor://open?WaterPark?from=mail\"\n"
                                 "find GameManager/EventsPanel\n",
                             "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The gate script gives answers 0 to 5 and the wait is 6, so the links and finds are 7 to 10.
    // The size is asserted first because the indexing below relies on it.
    ASSERT_EQ(run.answers.size(), 11u) << run.stderrText;
    EXPECT_EQ(run.answers[7]["accepted"], false);
    EXPECT_EQ(run.answers[8]["active"], false);
    EXPECT_EQ(run.answers[9]["accepted"], true);
    EXPECT_EQ(run.answers[10]["active"], true);
    EXPECT_EQ(run.stderrText.find("WaterPark"), std::string::npos) << "the link itself never reaches the log";
}

TEST(PlatformDeepLinks, ALinkDuringTheLoadingBarOpensItsPanelWhenTheBarEnds) {
    // No wait stands between reaching Home and the link, so it arrives while the bar is up. Answer
    // 6 is the link, 7 the first find, 8 the wait of 5.2 seconds and 9 the second find. The link
    // is accepted at once, but its panel opens later.
    const auto run = RunGame(std::string(kPassGate) +
                                 "deeplink wendmoor://open?DiaperCollect\n"
                                 "find GameManager/EventsPanel\n"
                                 "wait 5.2\n"
                                 "find GameManager/EventsPanel\n",
                             "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 10u) << run.stderrText;
    EXPECT_EQ(run.answers[6]["accepted"], true);
    EXPECT_EQ(run.answers[7]["active"], false) << "the loading bar is still up";
    EXPECT_EQ(run.answers[9]["active"], true);
}

TEST(PlatformFlags, DefaultsAreAPortraitPhoneOnlineWithFill) {
    // An array and not a string literal, because argv needs pointers to writable characters.
    char name[] = "wendmoor";
    char* argv[] = {name};
    int exitCode = 0;
    auto o = CommandLine::Parse(1, argv, exitCode);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->memoryMb, 4096);
    EXPECT_EQ(o->screenWidth, 1080);
    EXPECT_EQ(o->screenHeight, 2340);
    EXPECT_FALSE(o->date);
    EXPECT_FALSE(o->offline);
    EXPECT_EQ(o->ads, "fill");
    EXPECT_DOUBLE_EQ(o->adSeconds, 2);
}

TEST(PlatformFlags, BadFlagsStopTheGameWithAClearError) {
    struct Case {
        const char* flags;
        const char* says;
    };
    // Each row pairs a bad value with the flag name the error has to mention: a size without a
    // height or with zero width, an impossible or wrongly written date, an unknown word, and
    // numbers out of range.
    const Case cases[] = {
        {"--screen 1080", "--screen"},
        {"--screen 0x100", "--screen"},
        {"--date 2025-02-30", "--date"},
        {"--date 01/02/2025", "--date"},
        {"--ads sometimes", "--ads"},
        {"--memory-mb -5", "--memory-mb"},
        {"--ad-failure-rate 1.5", "--ad-failure-rate"},
    };
    for (const auto& c : cases) {
        const auto run = RunGame("quit\n", c.flags);
        EXPECT_EQ(run.exitCode, 2) << c.flags;
        EXPECT_NE(run.stderrText.find(c.says), std::string::npos)
            << c.flags << ": " << run.stderrText;
        // The script holds a quit line, so an empty list shows that the game stopped before it
        // answered any command.
        EXPECT_TRUE(run.answers.empty()) << c.flags;
    }
}

}  // namespace
}  // namespace wm::test
