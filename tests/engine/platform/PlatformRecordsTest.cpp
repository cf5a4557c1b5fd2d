#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/DesignAnalyticsSdk.h"
#include "engine/platform/Device.h"
#include "engine/platform/GarbageCollector.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/InAppReview.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PlatformJournal.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    // A file that is missing or cannot be opened reads as an empty string, so a search in it finds
    // nothing and a line count gives 0.
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

// Each test gets its own data folder; a "restart" is the engine-wide reset, which drops
// everything in memory, as a new process would.
class PlatformRecordsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The folder is chosen before a test touches a record, because the paths of the log and of
        // the schedule follow the data folder.
        dir_ = FreshDataDir();
        Application::SetPaths(dir_, ".");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The paths leave the test's folder before it is deleted, so Application is not left
        // pointing at a folder that is gone.
        Application::SetPaths(".", ".");
        fs::remove_all(dir_);
    }
    // The data path has to outlive this reset: tests go on reading the same files after it without
    // calling SetPaths again.
    static void Restart() { Runtime::ResetAll(); }
    std::string dir_;
};

TEST_F(PlatformRecordsTest, AnalyticsEventsAreAppendedAsJsonLinesAndSurviveARestart) {
    // No frame runs before the first event, so its recorded date must be exactly this minute, with
    // seconds 00.
    Device::SetDate(Device::ParseDate("2025-03-01T09:15"));
    // An integer, a fraction and a text are logged together, to check that each comes back as the
    // same kind of JSON value.
    AnalyticsSdk::LogEvent("level_start",
                           {{"level", 3LL}, {"time", 1.5}, {"chapter", std::string("house")}});
    DesignAnalyticsSdk::AddDesignEvent("Chapter1:Start");
    DesignAnalyticsSdk::AddProgressionEvent(ProgressionStatus::Complete, "house");
    DesignAnalyticsSdk::AddAdEvent(AdAction::Request, AdEventType::RewardedVideo, "sim", "rv-unit");
    // The key is a string that nothing else in the log would contain, so the search of the raw
    // file further down cannot hit by accident.
    AttributionSdk::Connect("ATTRIBUTIONKEY123");
    Restart();

    AttributionSdk::Connect("ATTRIBUTIONKEY123");  // after a restart, a fresh start again
    AttributionSdk::Resume();
    const auto events = AnalyticsLog::Since(0);
    // Five events were logged before the restart and two after it.
    ASSERT_EQ(events.size(), 7u);
    std::vector<std::string> kinds;
    for (size_t i = 0; i < events.size(); ++i) {
        // The first event after the restart must get number 5, which the log can know only from
        // the lines already in the file.
        EXPECT_EQ(events[i]["seq"], i) << "numbering carries on across runs";
        kinds.push_back(events[i]["sdk"].get<std::string>() + "/" +
                        events[i]["kind"].get<std::string>());
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"analytics/event", "design-analytics/design",
                                               "design-analytics/progression",
                                               "design-analytics/ad", "attribution/start",
                                               "attribution/start", "attribution/resume"}));
    EXPECT_EQ(events[0]["name"], "level_start");
    EXPECT_EQ(events[0]["params"],
              (nlohmann::ordered_json{{"level", 3}, {"time", 1.5}, {"chapter", "house"}}));
    EXPECT_EQ(events[0]["date"], "2025-03-01T09:15:00");
    // Since includes the number it is given: of the events 0 to 6, those from 5 on are 5 and 6.
    EXPECT_EQ(AnalyticsLog::Since(5).size(), 2u);

    const std::string file = ReadAll(AnalyticsLog::path());
    // Seven line ends for seven events mean that the last line is closed too, so a later append
    // starts on a line of its own.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 7);
    EXPECT_EQ(file.find("ATTRIBUTIONKEY123"), std::string::npos) << "a key is never written down";
}

TEST_F(PlatformRecordsTest, ADamagedAnalyticsLineIsSkippedAndNothingIsLost) {
    AnalyticsSdk::LogEvent("first");
    // The temporary stream closes at the end of this statement, so the broken line is on disk
    // before the restart. It ends in a newline, which keeps the next event from being glued to it.
    std::ofstream(AnalyticsLog::path(), std::ios::app)
        << "{\"seq\": 1, \"sdk\": \"anal\n";  // a cut-off line
    Restart();
    AnalyticsSdk::LogEvent("second");
    const auto events = AnalyticsLog::Since(0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "first");
    EXPECT_EQ(events[1]["name"], "second");
    // The broken line has no say in the numbering: it carried a 1 itself, yet the next readable
    // event after 0 still gets 1.
    EXPECT_EQ(events[1]["seq"], 1);
}


// The log stays open between events: each is on disk as soon as it is appended, and a new
// data folder gets the events that follow, not the old folder's file.
TEST_F(PlatformRecordsTest, EachAnalyticsEventIsOnDiskAtOnceAndFollowsTheDataFolder) {
    // The path is copied now because path() names another file once the data folder changes; the
    // copy still leads to the old one.
    const std::string first = AnalyticsLog::path();
    AnalyticsSdk::LogEvent("one");
    // The file is read through a second stream while the log holds its own open, so text still
    // waiting in the log's buffer would not be found.
    EXPECT_NE(ReadAll(first).find("\"one\""), std::string::npos);
    AnalyticsSdk::LogEvent("two");
    EXPECT_NE(ReadAll(first).find("\"two\""), std::string::npos);

    const std::string other = FreshDataDir();
    Application::SetPaths(other, ".");
    AnalyticsSdk::LogEvent("three");
    const std::string moved = ReadAll(AnalyticsLog::path());
    EXPECT_NE(moved.find("\"three\""), std::string::npos);
    // The new folder's file holds the one event logged since the move; nothing is carried over
    // from the old file.
    EXPECT_EQ(std::count(moved.begin(), moved.end(), '\n'), 1);
    EXPECT_EQ(ReadAll(first).find("\"three\""), std::string::npos);

    // A file taken away under the open log (a data folder wiped) is made again at a restart.
    fs::remove(AnalyticsLog::path());
    // On POSIX systems a removed file that is still open goes on taking writes without having a
    // name. The restart must therefore let go of the old stream, or "four" would go where no path
    // leads.
    Restart();
    AnalyticsSdk::LogEvent("four");
    EXPECT_NE(ReadAll(AnalyticsLog::path()).find("\"four\""), std::string::npos);
    // TearDown removes only dir_, so the second folder has to be removed here.
    fs::remove_all(other);
}
TEST_F(PlatformRecordsTest, AnalyticsStandInsAnswerLaterAndCountImpressionsOnce) {
    std::vector<DependencyStatus> answers;
    // Both calls are made before a frame runs, and by then the setting holds the second status.
    // The expected pair therefore shows that each answer is fixed when the call is made; read at
    // delivery, both would be UnavailableUpdateRequired.
    for (auto status : {DependencyStatus::Available, DependencyStatus::UnavailableUpdateRequired}) {
        AnalyticsSdk::settings().checkAnswer = status;
        AnalyticsSdk::CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
    }
    // One frame is too early for an answer, and 41 in all are enough. Callers must not count on
    // the callback having run when the call returns.
    Frames(1);
    EXPECT_TRUE(answers.empty());
    Frames(40);
    EXPECT_EQ(answers,
              (std::vector<DependencyStatus>{DependencyStatus::Available,
                                             DependencyStatus::UnavailableUpdateRequired}));

    AnalyticsSdk::SetCollectionEnabled(false);
    AnalyticsSdk::LogEvent("dropped");
    // The empty log also shows that the dependency checks above leave no event behind.
    EXPECT_TRUE(AnalyticsLog::Since(0).empty());

    DesignAnalyticsSdk::SubscribeMediationImpressions();
    // The second subscription must change nothing. If it added another listener, the one
    // interstitial would give two "impression" events and three events in all instead of two.
    DesignAnalyticsSdk::SubscribeMediationImpressions();
    AttributionSdk::SubscribeMediationImpressions();
    // Collection is still switched off here, yet the two impression events below are logged: the
    // switch holds back AnalyticsSdk's own events, not those of the other two SDKs.
    AdMediationSdk::LoadInterstitial("inter");
    // The interstitial needs these frames to finish loading before it can be shown.
    Frames(40);
    AdMediationSdk::ShowInterstitial("inter");
    Frames(2);
    const auto events = AnalyticsLog::Since(0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["kind"], "impression");
    EXPECT_EQ(events[0]["name"], "INTER");
    EXPECT_EQ(events[0]["params"]["currency"], "USD");
    EXPECT_EQ(events[1]["kind"], "ad-revenue");
}

// Builds a reminder ready to schedule. The id stays at its default, since Schedule returns the one
// that counts. No test registers "game_channel0", so scheduling must work without a registered
// channel.
Notification Reminder(const std::string& title, const char* when, int badge,
                      const std::string& data) {
    Notification n;
    n.channel = "game_channel0";
    n.title = title;
    n.body = "Come back! The baby is crying ";
    n.badgeNumber = badge;
    // The parsed date is dereferenced unchecked, so `when` must be in a form ParseDate accepts,
    // such as "2025-02-01" or "2025-01-02T10:00".
    n.fireTime = *Device::ParseDate(when);
    n.intentData = data;
    n.group = "game_channel0";
    return n;
}

TEST_F(PlatformRecordsTest, TheNotificationScheduleRoundTripsThroughTheDataFolder) {
    // The day lies before both fire times, so both reminders are still waiting when the lists are
    // compared.
    Device::SetDate(Device::ParseDate("2025-01-01"));
    NotificationChannel channel{"channel_id", "Default Channel", "Generic notifications",
                                NotificationImportance::High};
    channel.canShowBadge = true;
    channel.lockScreenVisibility = LockScreenVisibility::Public;
    LocalNotifications::RegisterChannel(channel);
    const int a = LocalNotifications::Schedule(Reminder("Wendmoor", "2025-01-02T10:00", 1, "4"));
    const int b =
        LocalNotifications::Schedule(Reminder("Wendmoor", "2025-01-06T10:00", 2, "empty"));
    EXPECT_NE(a, b);
    // This is a copy, so it keeps its contents through the reset that follows.
    const auto before = LocalNotifications::scheduled();
    Restart();

    // The date is set again before the schedule is asked for; on a day after 6 January the
    // reminders would count as displayed and the list would be empty.
    Device::SetDate(Device::ParseDate("2025-01-01"));
    const auto after = LocalNotifications::scheduled();
    ASSERT_EQ(after.size(), 2u);
    // Entries are compared by position, so the order of the schedule must survive as well as its
    // contents.
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].id, before[i].id);
        EXPECT_EQ(after[i].title, before[i].title);
        EXPECT_EQ(after[i].body, before[i].body);
        EXPECT_EQ(after[i].badgeNumber, before[i].badgeNumber);
        EXPECT_EQ(after[i].fireTime, before[i].fireTime);
        EXPECT_EQ(after[i].intentData, before[i].intentData);
        EXPECT_EQ(after[i].group, before[i].group);
    }
    const auto channels = LocalNotifications::channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].name, "Default Channel");
    EXPECT_EQ(channels[0].importance, NotificationImportance::High);
    EXPECT_TRUE(channels[0].canShowBadge);
    EXPECT_EQ(channels[0].lockScreenVisibility, LockScreenVisibility::Public);
    // The new id has to be above the highest one given before the restart, so the counter must
    // come back from the file too. Starting afresh, it could hand out an id that a or b already
    // has.
    EXPECT_GT(LocalNotifications::Schedule(Reminder("t", "2025-02-01", 0, "")), b)
        << "ids are never reused";
}

// Each write replaces the file by a new one, so the file's identity tells whether a write
// happened since it was last looked at.
struct FileIdentity {
    // A missing file is {false, 0}. Two looks at a missing file are therefore equal, and the first
    // write ever made shows up as a change.
    bool exists = false;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const std::string& path) {
    struct stat s {};
    // The inode is read only when stat succeeds; otherwise the default value stands for "no file".
    return stat(path.c_str(), &s) == 0 ? FileIdentity{true, s.st_ino} : FileIdentity{};
}

TEST_F(PlatformRecordsTest, ChangesOfOneFrameAreWrittenOnceAtItsEndAndReadBackAsTheLastState) {
    Device::SetDate(Device::ParseDate("2025-01-01"));
    const std::string file = LocalNotifications::path();
    struct Moment {
        const char* what;
        std::function<void()> act;
    };
    // Three occasions on which pending changes must reach the disk. The pause and the quit run no
    // frame of their own, so they have to write by themselves.
    const std::vector<Moment> moments = {
        {"the frame's end", [] { Runtime::Frame(1.0f / 60); }},
        {"a pause", [] { Runtime::ApplicationPause(true); }},
        {"a quit", [] { Runtime::ApplicationQuit(); }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        // Clears what the previous round left behind, and the frame after it writes that out.
        // `before` is then the state of a file with nothing pending.
        LocalNotifications::CancelAll();
        Runtime::Frame(1.0f / 60);
        const FileIdentity before = IdentityOf(file);
        // Ten reminders and a cancel in between, as the game's rescheduling does at once.
        for (int i = 0; i < 10; ++i) {
            LocalNotifications::Schedule(Reminder("r" + std::to_string(i), "2025-02-01", i, ""));
            // The cancel comes right after r3 is scheduled, so r0 to r3 go and r4 to r9 stay: the
            // six titles expected at the end.
            if (i == 3) LocalNotifications::CancelAllScheduled();
        }
        // Eleven changes have been made by now, ten reminders and one cancel, and the file must
        // still be the one from before them.
        EXPECT_EQ(IdentityOf(file), before) << "written before the moment came";
        m.act();
        const FileIdentity written = IdentityOf(file);
        EXPECT_NE(written, before) << "not written";
        // Whichever occasion did the writing must also mark the schedule as written, or this idle
        // frame would replace the file once more.
        Runtime::Frame(1.0f / 60);
        EXPECT_EQ(IdentityOf(file), written) << "written again with nothing changed";

        // Read before the restart, so that a failure message shows what the file held at the
        // moment under test.
        const std::string text = ReadAll(file);
        Restart();
        Device::SetDate(Device::ParseDate("2025-01-01"));
        std::vector<std::string> titles;
        for (const auto& n : LocalNotifications::scheduled()) titles.push_back(n.title);
        EXPECT_EQ(titles, (std::vector<std::string>{"r4", "r5", "r6", "r7", "r8", "r9"})) << text;
    }
}

TEST_F(PlatformRecordsTest, NotificationsFireAtTheirTimeAndCancelByList) {
    Device::SetDate(Device::ParseDate("2025-01-01T23:59"));
    LocalNotifications::Schedule(Reminder("soon", "2025-01-02T00:00", 1, "a"));
    LocalNotifications::Schedule(Reminder("later", "2025-01-03T00:00", 2, "b"));
    std::vector<std::string> delivered;
    LocalNotifications::Delivered().Subscribe(
        [&](const Notification& n) { delivered.push_back(n.title); });
    // The clock stands at 23:59:00 and 60 frames make a second. These 3540 frames bring it to
    // 23:59:59, one second short of the first reminder.
    Frames(59 * 60);
    EXPECT_TRUE(delivered.empty());
    // Sixty frames would reach midnight exactly; two more leave room for rounding in the summed
    // frame times.
    Frames(62);
    EXPECT_EQ(delivered, std::vector<std::string>{"soon"});
    // Firing moves a reminder from the scheduled list to the displayed one; "later" stays where it
    // was.
    EXPECT_EQ(LocalNotifications::displayed().size(), 1u);
    EXPECT_EQ(LocalNotifications::scheduled().size(), 1u);

    // The two lists are cancelled separately: clearing what is displayed must leave "later"
    // waiting.
    LocalNotifications::CancelAllDisplayed();
    EXPECT_TRUE(LocalNotifications::displayed().empty());
    EXPECT_EQ(LocalNotifications::scheduled().size(), 1u);
    LocalNotifications::CancelAllScheduled();
    EXPECT_TRUE(LocalNotifications::scheduled().empty());

    // What fires while the game is closed is found displayed at the next start.
    LocalNotifications::Schedule(Reminder("away", "2025-01-05", 1, "generalNotification"));
    // No frame runs between scheduling "away" and this restart, so the reset itself has to bring
    // the pending change to disk.
    Restart();
    // This is a day past the fire time and is set before the lists are read, so the reminder must
    // turn up as displayed without a frame being run.
    Device::SetDate(Device::ParseDate("2025-01-06"));
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
    ASSERT_EQ(LocalNotifications::displayed().size(), 1u);
    LocalNotifications::CancelAll();
    EXPECT_TRUE(LocalNotifications::displayed().empty());
}

TEST_F(PlatformRecordsTest, ADamagedScheduleIsKeptAsideAndTheGameGoesOn) {
    std::ofstream(LocalNotifications::path()) << "{\"next-id\": 3, \"scheduled\": [{\"id\": ";
    // This is the test's first question about the schedule, and the file it meets breaks off in
    // the middle of an entry. The answer is an empty list rather than an error.
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
    EXPECT_TRUE(fs::exists(LocalNotifications::path() + ".damaged"));
    // The copy set aside must match the damaged text byte for byte, so nothing that might still be
    // rescued from it is lost.
    EXPECT_EQ(ReadAll(LocalNotifications::path() + ".damaged"),
              "{\"next-id\": 3, \"scheduled\": [{\"id\": ");
    // The test sets no date of its own, so the fire time is put far ahead: a reminder already due
    // would be counted as displayed.
    LocalNotifications::Schedule(Reminder("t", "2030-01-01", 0, ""));
    Restart();
    // Finding the reminder again shows that the schedule went back to its usual path after the
    // damaged file was moved away.
    EXPECT_EQ(LocalNotifications::scheduled().size(), 1u);
}

TEST_F(PlatformRecordsTest, DeviceDatesParseStrictlyAndMoveWithTheUnscaledClock) {
    struct Case {
        const char* text;
        const char* parsed;  // nullptr: refused
    };
    // Days must exist (29 February in 2024 but not in 2023), months and days need two digits, and
    // hours end at 23. Seconds are refused although FormatDate writes them, so its output cannot
    // be handed back to ParseDate.
    const Case cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00"},
        {"2025-12-31T23:59", "2025-12-31T23:59:00"},
        {"2023-02-29", nullptr},
        {"2025-13-01", nullptr},
        {"2025-1-01", nullptr},
        {"2025-01-01T24:00", nullptr},
        {"2025-01-01T10:00:00", nullptr},
        {"2025-01-01x", nullptr},
        {"", nullptr},
        {"tomorrow", nullptr},
    };
    for (const auto& c : cases) {
        const auto d = Device::ParseDate(c.text);
        EXPECT_EQ(d.has_value(), c.parsed != nullptr) << c.text;
        // Both sides are tested, so a mismatch already reported above leads neither to an empty
        // date being read nor to a null text being compared.
        if (d && c.parsed) {
            EXPECT_EQ(Device::FormatDate(*d), c.parsed) << c.text;
        }
    }
    Device::SetDate(Device::ParseDate("2025-06-30T23:59"));
    // With the time scale at 0 scaled time stands still; the device's clock must go on all the
    // same.
    Time::SetTimeScale(0);
    // 61 * 60 frames are 61 seconds: from 23:59:00 on 30 June to one second past midnight, across
    // the end of a month.
    Frames(61 * 60);
    EXPECT_EQ(Device::FormatDate(Device::Now()), "2025-07-01T00:00:01");
}

TEST_F(PlatformRecordsTest, TheMuteSwitchTellsItsListenersOnChangeOnly) {
    std::vector<bool> heard;
    Device::MuteChanged().Subscribe([&](bool m) { heard.push_back(m); });
    // The switch starts unmuted, so this call changes nothing. Of the four calls, the second and
    // the fourth are heard.
    Device::SetMuted(false);
    Device::SetMuted(true);
    Device::SetMuted(true);
    Device::SetMuted(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(PlatformRecordsTest, BridgeReviewHapticsAndCollectorRecordWhatTheyWereAsked) {
    Device::SetInstalledApps({"com.example.puzzle"});
    EXPECT_TRUE(AndroidBridge::IsApplicationInstalled("com.example.puzzle"));
    EXPECT_FALSE(AndroidBridge::IsApplicationInstalled("com.example.other"));
    // An empty name counts as not installed, but the question still enters the journal as the
    // third "is-installed" below.
    EXPECT_FALSE(AndroidBridge::IsApplicationInstalled(""));
    EXPECT_FALSE(AndroidBridge::LaunchApplication("com.example.other"));
    AndroidBridge::OpenUrl("market://details?id=com.example.puzzle");
    AndroidBridge::OpenUrl("https://example.com/privacy");  // headless: recorded, never opened
    Haptics::Play(HapticType::LightImpact);
    GarbageCollector::SetMode(GarbageCollectorMode::Enabled);
    GarbageCollector::Collect();

    std::vector<std::string> answers;
    // The launch answer is set ahead because the launch itself starts later, from inside the first
    // request's callback.
    InAppReview::settings().launchAnswer = ReviewErrorCode::NetworkError;
    InAppReview::RequestReviewFlow(
        [&](ReviewErrorCode e, std::optional<InAppReview::ReviewInfo> info) {
            answers.push_back(std::string("request:") + ReviewErrorName(e));
            // ASSERT_TRUE returns from this lambda only, which is enough to keep the empty info
            // from being dereferenced below it.
            ASSERT_TRUE(info);
            InAppReview::LaunchReviewFlow(*info, [&](ReviewErrorCode e2) {
                answers.push_back(std::string("launch:") + ReviewErrorName(e2));
            });
        });
    // Changed after the first request was made but before a frame has run. The first request must
    // still answer "no-error", so its result is settled at the call.
    InAppReview::settings().requestAnswer = ReviewErrorCode::InternalError;
    InAppReview::RequestReviewFlow(
        [&](ReviewErrorCode e, std::optional<InAppReview::ReviewInfo> info) {
            answers.push_back(std::string("request:") + ReviewErrorName(e));
            EXPECT_FALSE(info);
        });
    Frames(90);
    // The launch is asked for only when the first request answers. By then the second request is
    // already waiting, so its answer comes before the launch's.
    EXPECT_EQ(answers, (std::vector<std::string>{"request:no-error", "request:internal-error",
                                                 "launch:network-error"}));

    std::vector<std::string> calls;
    // Entries named "callback" are passed over, which leaves the calls themselves in the order
    // they were made.
    for (const auto& e : PlatformJournal::Since(0))
        if (e["call"] != "callback")
            calls.push_back(e["sdk"].get<std::string>() + "/" + e["call"].get<std::string>());
    EXPECT_EQ(calls, (std::vector<std::string>{"bridge/is-installed", "bridge/is-installed",
                                               "bridge/is-installed", "bridge/launch",
                                               "bridge/open-url", "bridge/open-url", "haptics/play",
                                               "gc/mode", "gc/collect", "review/request-flow",
                                               "review/request-flow", "review/launch-flow"}));
    const auto urls = PlatformJournal::Since(0, {"bridge"});
    // Among the bridge entries, 0 to 2 are the installed checks and 3 is the launch, so 4 is the
    // market address and 5 the web page.
    EXPECT_EQ(urls[4]["kind"], "store-or-app");
    EXPECT_EQ(urls[5]["kind"], "web");
    EXPECT_EQ(urls[5]["opened"], false);
}

}  // namespace
}  // namespace wm::test
