#include "core/CountDownTimer.h"

#include <cmath>

#include "core/DialogUtils.h"
#include "core/RunningChapter.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(CountDownTimer)

void CountDownTimer::BindMethods(wm::MethodTable& t) {
    t.Add("StartTimer", &CountDownTimer::StartTimer);
    t.Add("PauseTimer", &CountDownTimer::PauseTimer);
    t.Add("PlayTimer", &CountDownTimer::PlayTimer);
    t.Add("ResetTimerText", &CountDownTimer::ResetTimerText);
}

void CountDownTimer::visit(wm::FieldVisitor& v) {
    v.field("uiText", uiText);
    v.field("timerMinSecText", timerMinSecText);
}

void CountDownTimer::StartTimer(float time) {
    // A fresh count means a level (or its extra time) is under way: no game over is up.
    DialogUtils::OnLevelSetUp();
    wm::Time::SetTimeScale(1);
    BeginCount(time);
}

void CountDownTimer::PauseTimer() {
    VariableConstants::REMAINING_TIME = counter;
    if (running) StopCoroutine(running);
    running = 0;
}

void CountDownTimer::PlayTimer() {
    wm::Time::SetTimeScale(1);
    BeginCount(VariableConstants::REMAINING_TIME);
}

void CountDownTimer::ResetTimerText() {
    if (uiText) uiText->text = "00";
}

void CountDownTimer::Update() {
    if (!isGameOvered) return;
    isGameOvered = false;
    GameOverDispatch();
}

std::string CountDownTimer::DisplayNumber(float t) {
    if (t > 60) return std::to_string(static_cast<int>(t) / 60 + 1);
    return std::to_string(static_cast<long>(std::lround(t)));
}

void CountDownTimer::BeginCount(float time) {
    if (running) StopCoroutine(running);
    timeElapsed = 0;
    count = 0;
    counter = time;
    totalTime = time;
    playSound = false;
    if (uiText) uiText->color = wm::Color::White();
    Show(time);
    running = StartCoroutine(Count(time));
}

wm::Coroutine CountDownTimer::Count(float time) {
    while (timeElapsed < time) {
        if (timeElapsed >= static_cast<float>(count + 1)) Tick(time);
        co_await wm::WaitForSeconds{1};
        timeElapsed += 1;
    }
    if (timeElapsed >= static_cast<float>(count + 1)) Tick(time);
    running = 0;
    isGameOvered = true;
}

void CountDownTimer::Tick(float time) {
    ++count;
    counter = time - static_cast<float>(count);
    if (counter <= 15) {
        if (uiText) uiText->color = wm::Color::Red();
        WarningSound();
    } else {
        playSound = false;
    }
    Show(counter);
}

void CountDownTimer::WarningSound() {
    if (playSound) return;
    playSound = true;
    if (SoundsManager* house = SoundsManager::Instance()) house->PlayClockSound();
    PlayTickTockSound.Raise();
}

void CountDownTimer::Show(float t) {
    (t > 60 ? minutes : seconds) = DisplayNumber(t);
    if (uiText) uiText->text = DisplayNumber(t);
    if (timerMinSecText) timerMinSecText->text = DisplayUnit(t);
}

void CountDownTimer::GameOverDispatch() {
    RunningChapter::OnGameOver();
    TimesUpCallBack.Raise();
}
