/*
 * Drives the clock from a coroutine that wakes once a second. StartTimer and PlayTimer both enter
 * through BeginCount, which stops a running count, resets the state and starts Count; Count calls
 * Tick to update the number and the warning. At the end Count only raises isGameOvered, and Update
 * passes that on to T.
 */
#pragma once
// The count both level clocks share: whole seconds of game time down from a total, red and
// the clock sound in the last 15 s, the game over the frame after zero, and pause and resume
// through REMAINING_TIME. T supplies `StartClockSound()`, `TimesUp()` and `kEmptyText`, and
// may supply `OnCountStart()` and `Holds()` (true: the count neither ticks nor ends).

#include <cmath>
#include <string>

#include "core/Singleton.h"
#include "core/VariableConstants.h"
#include "engine/core/Event.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

template <class T>
class CountDown : public Singleton<T> {
    WM_TEMPLATE_COMPONENT(CountDown, Singleton<T>)
public:
    static void BindMethods(wm::MethodTable& t) {
        t.Add("StartTimer", &CountDown::StartTimer);
        t.Add("PauseTimer", &CountDown::PauseTimer);
        t.Add("PlayTimer", &CountDown::PlayTimer);
        t.Add("ResetTimerText", &CountDown::ResetTimerText);
    }
    void visit(wm::FieldVisitor& v) override {
        v.field("uiText", uiText);
        v.field("timerMinSecText", timerMinSecText);
    }

    wm::Ref<wm::Text> uiText, timerMinSecText;
    static inline wm::Event<> PlayTickTockSound;
    static inline wm::Event<> TimesUpCallBack;
    bool isGameOvered = false;
    bool playSound = false;
    float timeElapsed = 0;
    int count = 0;
    float counter = 0;
    float totalTime = 0;
    std::string minutes, seconds;

    void StartTimer(float time) {
        // The hook is optional and found at compile time. PlayTimer does not call it, so resuming
        // is not treated as a fresh start.
        if constexpr (requires(T& t) { t.OnCountStart(); }) self().OnCountStart();
        wm::Time::SetTimeScale(1);
        BeginCount(time);
    }
    void PauseTimer() {
        // Saves the seconds last counted, which PlayTimer takes as the whole length of a new
        // count: paused at 42, it resumes with totalTime 42.
        VariableConstants::REMAINING_TIME = counter;
        if (running) this->StopCoroutine(running);
        running = 0;
    }
    void PlayTimer() {
        wm::Time::SetTimeScale(1);
        BeginCount(VariableConstants::REMAINING_TIME);
    }
    void ResetTimerText() {
        if (uiText) uiText->text = T::kEmptyText;
    }

    void OnAwake() override { playSound = false; }
    void OnEnable() override { playSound = false; }
    void Update() override {
        if (!isGameOvered) return;
        // Cleared before the call, so one ending gives one TimesUp, and a flag raised during it is
        // kept for the next frame.
        isGameOvered = false;
        self().TimesUp();
    }

    // The number and unit shown for t seconds left: minutes begun above a minute, else seconds.
    static std::string DisplayNumber(float t) {
        // For example, 90 s shows 2 with "min", while exactly 60 s shows 60 with "sec".
        if (t > 60) return std::to_string(static_cast<int>(t) / 60 + 1);
        return std::to_string(static_cast<long>(std::lround(t)));
    }
    static const char* DisplayUnit(float t) { return t > 60 ? "min" : "sec"; }

private:
    bool Holding() {
        if constexpr (requires(T& t) { t.Holds(); })
            return self().Holds();
        else
            return false;
    }
    void BeginCount(float time) {
        if (running) this->StopCoroutine(running);
        timeElapsed = 0;
        count = 0;
        counter = time;
        totalTime = time;
        playSound = false;
        if (uiText) uiText->color = wm::Color::White();
        Show(time);
        running = this->StartCoroutine(Count(time));
    }
    wm::Coroutine Count(float time) {
        while (timeElapsed < time) {
            // On the first pass no time has elapsed, so the full time stays up for one second
            // before the first tick.
            if (timeElapsed >= static_cast<float>(count + 1) && !Holding()) Tick(time);
            co_await wm::WaitForSeconds{1};
            timeElapsed += 1;
        }
        // The loop exits before the final second is counted: for 3 s, ticks 1 and 2 happen inside
        // it and tick 3, which shows 0, happens here.
        if (timeElapsed >= static_cast<float>(count + 1) && !Holding()) Tick(time);
        running = 0;
        if (!Holding()) isGameOvered = true;
    }
    void Tick(float time) {
        ++count;
        counter = time - static_cast<float>(count);
        if (counter <= 15) {
            if (uiText) uiText->color = wm::Color::Red();
            WarningSound();
        } else {
            playSound = false;
            if (uiText) uiText->color = wm::Color::White();
        }
        Show(counter);
    }
    void WarningSound() {
        // Tick calls this every second from 15 down, but the sound starts only once per count;
        // BeginCount clears the flag, so resuming inside the last 15 s starts it again.
        if (playSound) return;
        playSound = true;
        self().StartClockSound();
        PlayTickTockSound.Raise();
    }
    void Show(float t) {
        (t > 60 ? minutes : seconds) = DisplayNumber(t);
        if (uiText) uiText->text = DisplayNumber(t);
        if (timerMinSecText) timerMinSecText->text = DisplayUnit(t);
    }
    T& self() { return static_cast<T&>(*this); }

    wm::CoroutineId running = 0;
};
