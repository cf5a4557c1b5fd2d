#pragma once
// The low-memory house's level clock: the shared count, its clock sound on the first sound
// singleton of the scene, and its game over to the running controller.

#include "core/CountDown.h"

namespace led {

class CountDownTimerLED : public CountDown<CountDownTimerLED> {
    WM_COMPONENT_NAMED(CountDownTimerLED, CountDown<CountDownTimerLED>, "CountDownTimerLED")
public:
    static constexpr const char* kEmptyText = "00:00";

    void visit(wm::FieldVisitor& v) override;

    bool isLevelCompleted = false;  // while set, the count shows its total and never ends a level

    bool Holds() const { return isLevelCompleted; }
    void StartClockSound();
    void TimesUp();
};

}  // namespace led
