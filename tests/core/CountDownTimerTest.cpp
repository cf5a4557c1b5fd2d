/*
 * Checks a countdown clock by running frames of simulated game time and reading what a player
 * would see and hear. The fixture wires one timer to two text objects and counts its two static
 * events, so a test starts the clock, advances it in quarter seconds and compares the text, colour
 * and counts. The tests cover the display near its limits, the end of time, pause and resume,
 * extra time given through the dialog hub, and a stopped time scale.
 */
#include <gtest/gtest.h>

#include <string>

#include "chapters/house/ReferenceManager.h"
#include "core/CountDownTimer.h"
#include "core/DialogUtils.h"
#include "core/VariableConstants.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

class Countdown : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = wm::GameObject::Create("clock");
        timer = go->AddComponent<CountDownTimer>();
        number = wm::GameObject::Create("number")->AddComponent<wm::Text>();
        unit = wm::GameObject::Create("unit")->AddComponent<wm::Text>();
        timer->uiText = number;
        timer->timerMinSecText = unit;
        CountDownTimer::PlayTickTockSound.Subscribe([this] { ++tickTocks; });
        CountDownTimer::TimesUpCallBack.Subscribe([this] { ++timesUp; });
        Frames(1);
    }
    // Whole quarter seconds of game time.
    void Advance(float seconds) { Frames(static_cast<int>(seconds * 4 + 0.5f), 0.25f); }
    // Green alone tells the two colours apart: it is 1 in white and 0 in red.
    bool red() const { return number->color.g == 0; }

    CountDownTimer* timer = nullptr;
    wm::Text* number = nullptr;
    wm::Text* unit = nullptr;
    int tickTocks = 0, timesUp = 0;
};

TEST_F(Countdown, DisplayAndWarningFollowTheTimeLeft) {
    struct Case {
        float start, after;
        const char* number;
        const char* unit;
        bool red;
        int tickTocks;
    };
    // The display rounds the time left up: 20 after 5.5 s leaves 14.5 and shows 15, which is where
    // the red warning starts. Above 60 s it shows whole minutes plus one, so 61 and 119 both read
    // 2 while 120 reads 3. The later checks sit on half seconds, away from the moment a number
    // changes.
    const Case cases[] = {
        {20, 0, "20", "sec", false, 0},   {20, 4.5f, "16", "sec", false, 0}, {20, 5.5f, "15", "sec", true, 1},
        {20, 9.5f, "11", "sec", true, 1},  // the clock sound starts once per warning phase
        {90, 0, "2", "min", false, 0},    {90, 29.5f, "2", "min", false, 0}, {90, 30.5f, "60", "sec", false, 0},
        {90, 31.5f, "59", "sec", false, 0}, {120, 0, "3", "min", false, 0}, {119, 0, "2", "min", false, 0},
        {61, 0, "2", "min", false, 0},    {60, 0, "60", "sec", false, 0},   {16, 0.5f, "16", "sec", false, 0},
        {16, 1.5f, "15", "sec", true, 1},
    };
    for (const auto& c : cases) {
        tickTocks = 0;
        timer->StartTimer(c.start);
        Advance(c.after);
        EXPECT_EQ(number->text, c.number) << c.start << " after " << c.after;
        EXPECT_EQ(unit->text, c.unit) << c.start << " after " << c.after;
        EXPECT_EQ(red(), c.red) << c.start << " after " << c.after;
        EXPECT_EQ(tickTocks, c.tickTocks) << c.start << " after " << c.after;
        timer->PauseTimer();
    }
}

TEST_F(Countdown, GameOverGoesOutOnTheFrameAfterZero) {
    auto* house = wm::GameObject::Create("house")->AddComponent<ReferenceManager>();
    timer->StartTimer(3);
    int frames = 0;
    // The frame limit turns a clock that never reaches 0 into a failed assertion instead of an
    // endless loop; 3 s need about 12 frames.
    while (number->text != "0" && frames < 100) {
        Frames(1, 0.25f);
        ++frames;
    }
    ASSERT_EQ(number->text, "0");
    EXPECT_EQ(house->gameOverCounter, 0);
    EXPECT_EQ(timesUp, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(house->gameOverCounter, 1);
    EXPECT_EQ(timesUp, 1);  // raised after the house was called
    Advance(3);
    EXPECT_EQ(house->gameOverCounter, 1);
    EXPECT_EQ(timesUp, 1);
}

TEST_F(Countdown, NoTimeEndsAtTheFirstTickAndWithoutAHouseOnlyTheEventGoesOut) {
    for (float start : {0.0f, -5.0f}) {
        timesUp = 0;
        timer->StartTimer(start);
        EXPECT_EQ(number->text, std::to_string(static_cast<int>(start)));
        Frames(2, 0.25f);
        EXPECT_EQ(timesUp, 1) << start;
    }
}

TEST_F(Countdown, PauseKeepsWholeSecondsAndResumeStartsFromThem) {
    timer->StartTimer(30);
    // 27.5 s are left here, and the pause stores them rounded up as 28. The 5 s that follow must
    // not count.
    Advance(2.5f);
    timer->PauseTimer();
    EXPECT_FLOAT_EQ(VariableConstants::REMAINING_TIME, 28);
    Advance(5);
    EXPECT_EQ(number->text, "28");
    // A scale other than 1 is set first, so the check below proves that PlayTimer puts it back.
    wm::Time::SetTimeScale(0.5f);
    timer->PlayTimer();
    EXPECT_FLOAT_EQ(wm::Time::timeScale(), 1);
    EXPECT_EQ(number->text, "28");
    Advance(1);
    EXPECT_EQ(number->text, "27");
}

TEST_F(Countdown, ExtraTimeRestartsAtSixtyWhiteAndArmsTheWarningAgain) {
    timer->StartTimer(20);
    Advance(10);
    ASSERT_TRUE(red());
    ASSERT_EQ(tickTocks, 1);
    auto* hub = wm::GameObject::Create("hub")->AddComponent<DialogUtils>();
    hub->GiveMoreTime();
    EXPECT_EQ(number->text, "60");  // not 60 + the 10 left
    EXPECT_FALSE(red());
    // 60 - 44.5 leaves 15.5, still shown as 16 and just short of the warning.
    Advance(44.5f);
    EXPECT_EQ(number->text, "16");
    EXPECT_EQ(tickTocks, 1);
    Advance(1);
    EXPECT_EQ(number->text, "15");
    EXPECT_EQ(tickTocks, 2);
}

TEST_F(Countdown, AStoppedClockFreezesAtTimeScaleZero) {
    timer->StartTimer(10);
    wm::Time::SetTimeScale(0);
    Advance(5);
    EXPECT_EQ(number->text, "10");
}

}  // namespace
