#pragma once
// What the night adds to its floating joystick: the looping hand hint waits for the first
// touch of a chore, which raises `JoyStick_Touched_Event` and sends the hint away.

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/OnScreenJoystick.h"

class FloatingJoystickHint : public wm::MonoBehaviour {
    WM_COMPONENT(FloatingJoystickHint, wm::MonoBehaviour)
public:
    static constexpr float kHintUntil = 50;  // bar percent below which the hint is scheduled again
    static constexpr int kHintMargin = 10;

    void visit(wm::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    wm::EventList JoyStick_Touched_Event;

    void OnTouchDown();

private:
    wm::Ref<wm::OnScreenJoystick> stick_;
};
