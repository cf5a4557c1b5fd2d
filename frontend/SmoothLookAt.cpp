/*
 * Counts frames in Update and, each time the count passes `interval`, turns the object part of the
 * way towards its target.
 */
#include "frontend/SmoothLookAt.h"

#include "core/LookRotation.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(SmoothLookAt)

void SmoothLookAt::visit(wm::FieldVisitor& v) {
    v.field("TargetObject", TargetObject);
    v.field("RotationSpeed", RotationSpeed);
    v.field("Offset", Offset);
    v.field("interval", interval);
    v.field("_counter", _counter);
    v.field("Enabled", Enabled);
    v.field("velocity", velocity);
}

void SmoothLookAt::Update() {
    // A fixed step per frame, not elapsed time: an interval of 1 is passed on about the sixth
    // frame.
    _counter += 0.2f;
    if (_counter <= interval) return;
    _counter = 0;
    if (!TargetObject || !Enabled || RotationSpeed <= 0) return;
    const glm::quat look = LookRotation(TargetObject->transform()->position() - transform()->position());
    // With a frame of 0.02 s and speed 6 this covers 0.12 of the remaining turn.
    transform()->SetRotation(glm::slerp(transform()->rotation(), look, wm::Time::deltaTime() * RotationSpeed));
}
