// The away reminder around pauses and resumes, the story reminders' rows, and following a
// story reminder that opened the game.

#include <gtest/gtest.h>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/NotificationConsole.h"
#include "services/NotificationManagerG.h"
#include "services/NotificationSchedule.h"
#include "services/NotificationsManager.h"
#include "support/GameProcess.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;

// Two kinds of reminder share one list of scheduled notifications: the away reminder, set on
// pause, and the story reminders, set after a completed level. Coming back to the game clears the
// whole list, so the story reminders have to be set again by the next completion. The tests drive
// pauses, resumes and completions on one object, with a fixed date and stored story positions, and
// then read the list; one test repeats the cycle in the real game.
class Reminders : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::Device::SetDate(wm::Device::ParseDate("2026-05-01T09:00"));
        auto* object = wm::GameObject::Create("GameManager");
        manager = object->AddComponent<StoreManager>();
        // The number of plans bounds the story position: reminders go back to row 1 once the next
        // plan would be number 22.
        manager->level_plans.resize(22);
        away = object->AddComponent<NotificationsManager>();
        // Two texts are enough to show the rotation, since the third pause must return to the
        // first.
        away->genralNotifications = {"first", "second"};
        object->AddComponent<NotificationSchedule>();
        console = object->AddComponent<NotificationConsole>();
    }
    StoreManager* manager = nullptr;
    NotificationsManager* away = nullptr;
    NotificationConsole* console = nullptr;
};

TEST_F(Reminders, TheAwayReminderIsScheduledOnPauseAndCancelledOnResume) {
    wm::Runtime::ApplicationPause(true);  // never in the foreground yet: nothing
    EXPECT_TRUE(wm::LocalNotifications::scheduled().empty());

    wm::Runtime::ApplicationPause(false);
    wm::Runtime::ApplicationPause(true);
    auto pending = wm::LocalNotifications::scheduled();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].channel, "channel_id");
    EXPECT_EQ(pending[0].title, "Wendmoor");
    EXPECT_EQ(pending[0].body, "first \U0001F451 \U0001F451");
    EXPECT_EQ(pending[0].intentData, "generalNotification");
    // The reminder fires one day after the pause, at the same time of day.
    EXPECT_EQ(wm::Device::FormatDate(pending[0].fireTime), "2026-05-02T09:00:00");
    // Quitting right after a pause must not add a second reminder or use up another text.
    wm::Runtime::ApplicationQuit();  // the flag is still set: nothing more
    EXPECT_EQ(wm::LocalNotifications::scheduled().size(), 1u);

    wm::Runtime::ApplicationPause(false);
    EXPECT_TRUE(wm::LocalNotifications::scheduled().empty());
    wm::Runtime::ApplicationPause(true);
    wm::Runtime::ApplicationPause(false);
    wm::Runtime::ApplicationPause(true);  // the texts go round the list
    pending = wm::LocalNotifications::scheduled();
    ASSERT_EQ(pending.size(), 1u);
    // Counting the pauses from 0, the text is picked by the count modulo two: 0 gives "first", 1
    // gives "second" and 2 gives "first" again. The opening pause, before the game was in the
    // foreground, is not counted, hence the stored 3.
    EXPECT_EQ(pending[0].body, "first \U0001F451 \U0001F451");
    EXPECT_EQ(wm::PlayerPrefs::GetInt(NotificationsManager::kCountKey), 3);
}

TEST_F(Reminders, StoryRowsFollowThePositionAndStayInsideTheTable) {
    struct Case {
        int plan, level, plans, row;
    };
    // At level 0 the row is the plan itself, and with the levels tried here it is the next plan: 4
    // at level 2 gives 5. A row that reaches the number of plans goes back to 1, as 21 does with
    // 22 plans. A row past the end of the table is held at 21, as 30 is with 40 plans.
    for (const Case& c : {Case{4, 2, 22, 5}, Case{4, 0, 22, 4}, Case{20, 2, 22, 21}, Case{21, 2, 22, 1},
                          Case{30, 0, 40, 21}, Case{5, 3, 6, 1}})
        EXPECT_EQ(NotificationConsole::ReminderRow(c.plan, c.level, c.plans), c.row)
            << c.plan << "/" << c.level << " of " << c.plans;

    // Plan 4 at level 2 leads to row 5, which is the data every reminder below has to carry.
    wm::PlayerPrefs::SetInt(VC::current_plan_key, 4);
    wm::PlayerPrefs::SetInt(VC::current_plan_level_key, 2);
    console->SetNotifications();
    Frames(70);
    const auto pending = wm::LocalNotifications::scheduled();
    ASSERT_EQ(pending.size(), 10u);
    for (size_t k = 0; k < pending.size(); ++k) {
        EXPECT_EQ(pending[k].channel, NotificationConsole::kChannel);
        EXPECT_EQ(pending[k].intentData, "5");
        // Badge numbers run from 0 to 9 in scheduling order, and the two texts of the row take
        // turns.
        EXPECT_EQ(pending[k].badgeNumber, static_cast<int>(k));
        EXPECT_EQ(pending[k].body, VC::notification_msgs[5][k % 2]);
    }
}

TEST_F(Reminders, OpeningFromAStoryReminderMovesTheStoryOnlyForwards) {
    struct Case {
        const char* data;
        int plan, level, expectPlan, expectLevel;
    };
    // A later plan is opened at level 0. A reminder for the current plan moves on to the next one
    // if levels have been played, so "3" at 3/2 gives 4/0, but changes nothing at 3/0. Earlier
    // plans, the last plan, numbers out of range and text that is not purely a number, such as "5
    // ", leave the position alone.
    for (const Case& c : {Case{"5", 3, 2, 5, 0}, Case{"3", 3, 2, 4, 0}, Case{"3", 3, 0, 3, 0}, Case{"1", 3, 2, 3, 2},
                          Case{"21", 21, 4, 21, 4}, Case{"generalNotification", 3, 2, 3, 2}, Case{"-4", 3, 2, 3, 2},
                          Case{"5 ", 3, 2, 3, 2}, Case{"99", 3, 2, 3, 2}}) {
        SCOPED_TRACE(c.data);
        wm::LocalNotifications::SetOpenedWith(c.data);
        // The position is written afresh for each case, because the previous one may have moved
        // it.
        wm::PlayerPrefs::SetInt(VC::current_plan_key, c.plan);
        wm::PlayerPrefs::SetInt(VC::current_plan_level_key, c.level);
        console->CheckNotifications();
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::current_plan_key), c.expectPlan);
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::current_plan_level_key), c.expectLevel);
    }
}

TEST_F(Reminders, EveryLevelCompletionSchedulesTheStoryRemindersAgainAfterAResumeCancelledThem) {
    // Counting by channel keeps the away reminder, which goes into the same list, out of the
    // total.
    auto storyReminders = [] {
        size_t n = 0;
        for (const auto& pending : wm::LocalNotifications::scheduled()) n += pending.channel == NotificationConsole::kChannel;
        return n;
    };
    manager->ShowCompleteDialog(0, 150, nullptr, nullptr, nullptr, nullptr, nullptr);
    Frames(70);
    EXPECT_EQ(storyReminders(), 10u) << "the first completed level";

    // The pause adds an away reminder to the ten, and the resume then clears both kinds.
    wm::Runtime::ApplicationPause(true);
    wm::Runtime::ApplicationPause(false);
    EXPECT_EQ(storyReminders(), 0u) << "coming back cancels every notification";

    // Two hand-overs close together still leave one set of ten.
    manager->ShowCompleteDialog(1, 150, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The second completion comes after 30 frames, well short of the 70 allowed for scheduling
    // elsewhere, so the two hand-overs overlap. A second set would make twenty.
    Frames(30);
    manager->ShowCompleteDialog(1, 150, nullptr, nullptr, nullptr, nullptr, nullptr);
    Frames(70);
    EXPECT_EQ(storyReminders(), 10u);
}

// The real game: the autoplayer completes the first level, the player leaves and comes back
// (which cancels every notification), and the second level completed schedules them again.
TEST(RemindersInPlay, TheStoryRemindersComeBackWithTheNextLevelAfterAResume) {
    const auto run = wm::test::RunGame(
        wm::test::kPastTheAgeGate +
        "wait-scene Home 5\nwait 5.2\ntap MainMenu/Buttons/Play\nwait-scene House 8\n"
        "bot 1 240\nwait 1.2\nnotifications\n"
        "app-pause\napp-resume\nnotifications\n"
        "tap Next\nbot 1 240\nwait 1.2\nnotifications\n",
        "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    std::vector<size_t> counts;
    for (const auto& answer : run.answers) {
        // The script asks for the list three times: after the first level, after the resume and
        // after the second level. Answers to other commands are passed over, so the counts line up
        // with those moments.
        if (answer.value("cmd", "") != "notifications") continue;
        size_t story = 0;
        for (const auto& n : answer["scheduled"]) story += n["channel"] == NotificationConsole::kChannel;
        counts.push_back(story);
    }
    EXPECT_EQ(counts, (std::vector<size_t>{10, 0, 10}));
}

TEST_F(Reminders, DelayUnits) {
    const auto now = wm::Device::Now();
    // These comparisons are exact, so they rely on the clock standing still between the calls; no
    // frame runs in this test.
    EXPECT_EQ(NotificationManagerG::GetTime(0, NotificationManagerG::HOURS), now);
    // With the bare unit number 7, GetTime counts in milliseconds, while GetTimeSpan below takes 9
    // as seconds.
    EXPECT_EQ(NotificationManagerG::GetTime(5, 7) - now, std::chrono::milliseconds(5));
    EXPECT_EQ(NotificationManagerG::GetTime(2, NotificationManagerG::MINUTES) - now, std::chrono::minutes(2));
    EXPECT_EQ(NotificationManagerG::GetTimeSpan(3, NotificationManagerG::SECONDS), std::chrono::seconds(3));
    EXPECT_EQ(NotificationManagerG::GetTimeSpan(3, 9), std::chrono::seconds(3));
    EXPECT_FALSE(NotificationManagerG::IsNotificationPermitted());
}

}  // namespace
