#pragma once
// The level clock: counts a level's time down in whole seconds, warns in the last 15 s
// and sends the running chapter to its game over.

#include "core/CountDown.h"

class CountDownTimer : public CountDown<CountDownTimer> {
    WM_COMPONENT(CountDownTimer, CountDown<CountDownTimer>)
public:
    static constexpr const char* kEmptyText = "00";

    // A fresh count means a level (or its extra time) is under way: no game over is up.
    void OnCountStart();
    void StartClockSound();
    void TimesUp();
};
