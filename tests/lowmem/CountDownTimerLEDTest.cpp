// The low-memory house's level clock: what it shows for the time left, when it turns red and
// starts the clock once, pause and resume, and the game over the frame after zero.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/VariableConstants.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "lowmem/CountDownTimerLED.h"
#include "lowmem/SoundsManagerLED.h"
#include "support/EngineFixture.h"

namespace {

using led::CountDownTimerLED;
using led::SoundsManagerLED;

// Runs the level clock alone, with texts and sounds made by hand and no scene. The clock writes a
// number and a unit into two separate texts, which the tests read back joined, and borrows the
// sounds manager's source for its ticking. The count moves in whole seconds, so several tests stop
// half a second past a step to keep clear of the boundary.
class LowMemCountdown : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        timer = wm::GameObject::Create("clock")->AddComponent<CountDownTimerLED>();
        number = wm::GameObject::Create("number")->AddComponent<wm::Text>();
        unit = wm::GameObject::Create("unit")->AddComponent<wm::Text>();
        timer->uiText = number;
        timer->timerMinSecText = unit;
        sounds = wm::GameObject::Create("sounds")->AddComponent<SoundsManagerLED>();
        clock = wm::GameObject::Create("jingle")->AddComponent<wm::AudioSource>();
        // With this off, a playing source can only mean that the clock started it.
        clock->playOnAwake = false;
        // The level-complete source also plays the tick: near the end the clock puts its own clip
        // on it and loops it.
        sounds->levelCompleteSound = clock;
        sounds->clockTickSound = std::make_shared<wm::AudioClip>("tick", 100, std::vector<float>(6000, 0.1f));
        CountDownTimerLED::TimesUpCallBack.Subscribe([this] { ++timesUp; }, timer);
        Frames(1);
    }
    // Quarter-second frames add up exactly in binary, so no rounding error builds up. For example
    // 4.5 s gives 18 frames.
    void Advance(float seconds) { Frames(static_cast<int>(seconds * 4 + 0.5f), 0.25f); }
    std::string shown() const { return number->text + " " + unit->text; }
    bool red() const { return number->color.g == 0; }

    CountDownTimerLED* timer = nullptr;
    SoundsManagerLED* sounds = nullptr;
    wm::AudioSource* clock = nullptr;
    wm::Text* number = nullptr;
    wm::Text* unit = nullptr;
    int timesUp = 0;
};

TEST_F(LowMemCountdown, ShowsBegunMinutesAboveAMinuteAndSecondsFromSixtyDown) {
    struct Case {
        float left;
        const char* shown;
        bool red;
    };
    // Above sixty the minutes are whole minutes plus one, so 120 shows 3 and 61 shows 2, while 60
    // itself already shows seconds.
    const Case cases[] = {{150, "3 min", false}, {121, "3 min", false}, {120, "3 min", false},
                          {61, "2 min", false},  {60, "60 sec", false}, {59, "59 sec", false},
                          {15, "15 sec", true},  {0, "0 sec", true}};
    for (const auto& c : cases) {
        // One second more, so the shown value comes from a tick and carries its colour.
        timer->StartTimer(c.left + 1);
        Advance(1);
        EXPECT_EQ(shown(), c.shown) << c.left;
        EXPECT_EQ(red(), c.red) << c.left;
        // Stops this count before the next row; in the last row it also comes before the frame
        // that would report time up.
        timer->PauseTimer();
    }
}

TEST_F(LowMemCountdown, TurnsRedWithOneClockAtFifteenAndEndsTheFrameAfterZero) {
    timer->StartTimer(20);
    EXPECT_EQ(shown(), "20 sec");
    EXPECT_FALSE(red());
    // Four whole seconds have gone, leaving 16, one above the red limit.
    Advance(4.5f);
    EXPECT_FALSE(clock->isPlaying());
    Advance(1);
    EXPECT_EQ(shown(), "15 sec");
    EXPECT_TRUE(red());
    ASSERT_TRUE(clock->isPlaying());
    EXPECT_EQ(clock->clip, sounds->clockTickSound);
    EXPECT_TRUE(clock->loop);
    // Silenced by hand, so a second start during the same red phase would be noticed.
    clock->Stop();
    Advance(5);
    EXPECT_FALSE(clock->isPlaying()) << "the clock starts once per red phase";
    // A bound of 100 frames, or 25 s, keeps a stuck clock from looping forever.
    int frames = 0;
    while (number->text != "0" && frames++ < 100) Frames(1, 0.25f);
    ASSERT_EQ(number->text, "0");
    EXPECT_EQ(timesUp, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(timesUp, 1);
}

TEST_F(LowMemCountdown, ResumedAtTwelveShowsWhiteThenRedElevenASecondLater) {
    timer->StartTimer(30);
    // Eighteen steps of the 18.5 s count, so 12 of the 30 seconds remain.
    Advance(18.5f);
    timer->PauseTimer();
    ASSERT_FLOAT_EQ(VariableConstants::REMAINING_TIME, 12);
    clock->Stop();
    Advance(3);
    timer->PlayTimer();
    EXPECT_EQ(shown(), "12 sec");
    // Twelve is inside the red range, but the colour comes with a tick and resuming only writes
    // the text.
    EXPECT_FALSE(red());
    Advance(1);
    EXPECT_EQ(shown(), "11 sec");
    EXPECT_TRUE(red());
    EXPECT_TRUE(clock->isPlaying()) << "a new count arms the clock again";
}

TEST_F(LowMemCountdown, ACompletedLevelHoldsTheCountAndTheResetShowsZeros) {
    timer->isLevelCompleted = true;
    timer->StartTimer(3);
    // Twice the time needed to run out, so a count that was not held would reach zero and report
    // it.
    Advance(6);
    EXPECT_EQ(shown(), "3 sec");
    EXPECT_EQ(timesUp, 0);
    timer->ResetTimerText();
    EXPECT_EQ(number->text, "00:00");
}

}  // namespace
