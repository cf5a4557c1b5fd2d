// The mini-game event windows: the time-left text, the windows computed from today's date
// (set in-process and through --date), and the choice of the next event.

#include <gtest/gtest.h>

#include "core/StoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "services/RemoteConfigManager.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

// Event windows are date ranges turned into signed hours from now, negative once the moment has
// passed, and then into a short text. The tests check the text alone, then the full setup with a
// fixed date and a StoreManager on the same object, and last the real game started with a date
// flag. Fixing the date comes first, because each expected number follows from it.
class EventWindows : public wm::test::EngineFixture {};

TEST_F(EventWindows, TimeLeftText) {
    struct Case {
        double start, end;
        const char* text;
    };
    // Before the start the text counts towards the start, so 1.5 and 100 give "1 Hours"; while the
    // event runs it counts towards the end. Fractions are cut off and a month is 30 days: 744
    // hours are 31 days, "1 Month 1 Days", and 715.5 are 29 days with 19 whole hours over. For
    // -50.5 and -10 the result is the remainder of -50 by 24, which is -2.
    for (const Case& c : {Case{1.5, 100, "1 Hours"}, Case{-1, 720.4, "1 Month"}, Case{-1, 744, "1 Month 1 Days"},
                          Case{-1, 1500, "2 Months"}, Case{-1, 48, "2 Days"}, Case{-1, 49.9, "2 Days 1 Hours"},
                          Case{-1, 715.5, "29 Days 19 Hours"}, Case{-50.5, -10, "-2 Hours"}, Case{-1, 0.5, "0 Hours"}})
        EXPECT_EQ(RemoteConfigManager::GetTimeLeftMsg(c.start, c.end), c.text) << c.start << " " << c.end;
}

TEST_F(EventWindows, WindowsRunFromYesterdayForThirtyDaysAndTheLastAppliedIsActive) {
    wm::Device::SetDate(wm::Device::ParseDate("2026-03-10T12:00"));
    auto* object = wm::GameObject::Create("GameManager");
    auto* manager = object->AddComponent<StoreManager>();
    // A value other than 0 is planted so that the reset further down can be seen.
    manager->nextActiveminigameevent = 3;
    auto* config = object->AddComponent<RemoteConfigManager>();
    config->SetupData();
    EXPECT_EQ(config->customeDate, "2026/03/09,2026/04/09");
    EXPECT_TRUE(config->isRemoteConfigUpdated);
    const char* names[] = {"DiaperThrow", "MotherChildCareScene", "WaterPark", "DiaperCollect"};
    for (int id = 0; id < 4; ++id) {
        const MGEventData& e = manager->minigamesEvents[static_cast<size_t>(id)];
        EXPECT_EQ(e.eventName, names[id]);
        EXPECT_EQ(e.hImage, "eventh" + std::to_string(id));
        // Midnight on 9 March is 36 hours before noon on the 10th. The window ends at midnight
        // thirty days after today, 9 April, so half a day comes off the 720 hours, leaving 708, or
        // 29 days 12 hours.
        EXPECT_DOUBLE_EQ(e.timeLeftInHours, -36);
        EXPECT_DOUBLE_EQ(e.endTimeLeftInHours, 30 * 24 - 12);
        EXPECT_EQ(e.timeleftWRTCurrentDate, "29 Days 12 Hours");
        EXPECT_TRUE(e.isUnlocked);
    }
    // All four events are running, so the active one is decided by the order in which SetupData
    // applies them, not by the dates.
    EXPECT_EQ(manager->activeMinigameEvent, 1);
    config->GetNextActiveMinigame();  // every event is running: none opens next
    EXPECT_EQ(manager->nextActiveminigameevent, 0);

    // A window that does not read leaves its event alone; a later window opens next.
    manager->minigamesEvents[2].eventName = "kept";
    // Month 13 makes the start unreadable. The planted name shows that the event is left whole
    // even though the end date is valid.
    config->SetupEventData(2, "WaterPark", "2026/13/40,2026/04/09");
    EXPECT_EQ(manager->minigamesEvents[2].eventName, "kept");
    config->SetupEventData(3, "DiaperCollect", "2026/03/12,2026/03/20");
    config->SetupEventData(0, "DiaperThrow", "2026/03/11,2026/03/20");
    config->GetNextActiveMinigame();
    EXPECT_EQ(manager->nextActiveminigameevent, 0);
}

TEST(EventWindowsScript, TheGameManagerComputesThemFromTheDateFlag) {
    const auto run = wm::test::RunGame("wait 0.2\ndump GameManager\ndump Services\nquit\n",
                                       "--scene 8 --date 2027-01-31T06:00");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_GE(run.answers.size(), 3u);
    nlohmann::json config, manager;
    // Answer 0 belongs to the wait command, so the two dumps are answers 1 and 2. Both are
    // searched, which keeps the test independent of which object holds which component.
    for (const size_t dump : {1u, 2u})
        for (const auto& c : run.answers[dump]["components"]) {
            if (c["type"] == "RemoteConfigManager") config = c["fields"];
            if (c["type"] == "StoreManager") manager = c["fields"];
        }
    // Thirty days on from 31 January crosses the whole of a 28-day February and ends on 2 March.
    EXPECT_EQ(config["customeDate"], "2027/01/30,2027/03/02");
    ASSERT_EQ(manager["minigamesEvents"].size(), 4u);
    EXPECT_EQ(manager["minigamesEvents"][0]["defaultTime"], "2027/01/30,2027/03/02");
    // 29 days 18 hours less the moment the game has run: whole hours are truncated.
    EXPECT_EQ(manager["minigamesEvents"][0]["timeleftWRTCurrentDate"], "29 Days 17 Hours");
    EXPECT_EQ(manager["activeMinigameEvent"], 1);
}

}  // namespace
