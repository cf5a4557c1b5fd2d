/*
 * Scales the object each frame by a curve value times the scale it had at Start. UpdatePath begins
 * a pass and Update advances it, starting another pass after the end if repeatable.
 */
#include "core/ObjectScaler.h"

#include <glm/geometric.hpp>

#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(ObjectScaler)

void ObjectScaler::visit(wm::FieldVisitor& v) {
    v.field("MoveCurve", MoveCurve);
    v.field("_target", _target);
    v.field("repeatable", repeatable);
    v.field("speed", speed);
    v.field("duration", duration);
    v.field("scaleMultiplyer", scaleMultiplyer);
}

void ObjectScaler::Start() {
    _startPoint = transform()->localScale();
    UpdatePath();
}

void ObjectScaler::UpdatePath() {
    // Duration 2 with speed 4 gives a rate of 2, a pass of half a second. It is computed only
    // here, so changes to either apply from the next pass.
    rate = 1 / duration * speed;
    _animationTimePosition = 0;
    _inverter = -_inverter;
}

void ObjectScaler::Update() {
    if (_animationTimePosition < 1) {
        _animationTimePosition += wm::Time::deltaTime() * rate;
        const bool zero = glm::length(_startPoint) <= 1e-5f;
        transform()->SetLocalScale(zero ? glm::vec3(0) : _startPoint * MoveCurve.Evaluate(_animationTimePosition));
    } else if (repeatable) {
        UpdatePath();
    }
}
