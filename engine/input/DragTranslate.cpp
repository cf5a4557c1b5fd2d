/*
 * Each Update turns the first touch's movement this frame into a local x offset through Step,
 * leaving y and z alone. Only the Moved phase counts, so a finger that begins, rests or ends does
 * not steer.
 */
#include "engine/input/DragTranslate.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace wm {

WM_REGISTER_COMPONENT(DragTranslate)

void DragTranslate::visit(FieldVisitor& v) {
    v.field("multiplier", multiplier);
    v.field("minX", minX);
    v.field("maxX", maxX);
    v.field("screenHeight", screenHeight);
}

float DragTranslate::Step(float x, float pixels) const {
    if (screenHeight <= 0) return x;
    // With height 2340, multiplier 1 and limits of 4, 234 pixels add 0.1, so 3.95 stops at 4.
    return std::clamp(x + pixels / screenHeight * multiplier, minX, maxX);
}

void DragTranslate::Update() {
    if (multiplier == 0 || Input::touchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase != TouchPhase::Moved) return;
    glm::vec3 p = transform()->localPosition();
    p.x = Step(p.x, touch.deltaPosition.x);
    transform()->SetLocalPosition(p);
}

}  // namespace wm
