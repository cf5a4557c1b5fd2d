#pragma once
// The level clock: counts a level's time down in whole seconds, warns in the last 15 s
// and sends the running chapter to its game over.

#include <string>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

class CountDownTimer : public Singleton<CountDownTimer> {
    WM_COMPONENT(CountDownTimer, Singleton<CountDownTimer>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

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

    void StartTimer(float time);
    void PauseTimer();
    void PlayTimer();
    void ResetTimerText();

    void OnAwake() override { playSound = false; }
    void OnEnable() override { playSound = false; }
    void Update() override;

    // The number and unit shown for t seconds left.
    static std::string DisplayNumber(float t);
    static const char* DisplayUnit(float t) { return t > 60 ? "min" : "sec"; }

private:
    void BeginCount(float time);
    wm::Coroutine Count(float time);
    void Tick(float time);
    void WarningSound();
    void Show(float t);
    static void GameOverDispatch();

    wm::CoroutineId running = 0;
};
