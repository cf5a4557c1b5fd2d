/*
 * Turns drag input into a limited pitch and yaw on this object's transform, and answers press,
 * hold and lift questions for other code. Start takes the sensitivity from Preferences, then
 * Update passes the drag axes to Turn unless isMoving is set. Mouse button 0 and the first touch
 * count as the same aim input.
 */
#include "minigames/throw/TouchCtrl.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "minigames/throw/Preferences.h"
#include "minigames/throw/ReferenceManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(TouchCtrl)

void TouchCtrl::visit(wm::FieldVisitor& v) {
    v.field("sensitivity", sensitivity);
    v.field("timeCount", timeCount);
    v.field("minX", minX);
    v.field("maxX", maxX);
    v.field("minY", minY);
    v.field("maxY", maxY);
    v.field("isMoving", isMoving);
}

float TouchCtrl::Wrap(float degrees) {
    // fmod keeps the sign, so both sides need folding: -190 becomes 170, and 540 becomes 180 and
    // stays there.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

namespace {
// The count is tested first, so touch 0 is not asked for when no finger is down.
bool FirstTouchIs(wm::TouchPhase phase) { return wm::Input::touchCount() > 0 && wm::Input::GetTouch(0).phase == phase; }
}  // namespace

bool TouchCtrl::Pressed() { return wm::Input::GetMouseButtonDown(0) || FirstTouchIs(wm::TouchPhase::Began); }
bool TouchCtrl::Held() {
    return wm::Input::GetMouseButton(0) || FirstTouchIs(wm::TouchPhase::Moved) || FirstTouchIs(wm::TouchPhase::Stationary);
}
bool TouchCtrl::Lifted() { return wm::Input::GetMouseButtonUp(0) || FirstTouchIs(wm::TouchPhase::Ended); }

TouchCtrl* TouchCtrl::OnAimPivot() {
    auto* refs = ReferenceManager::Instance();
    return refs && refs->fps_Holder ? refs->fps_Holder->gameObject()->GetComponent<TouchCtrl>() : nullptr;
}

void TouchCtrl::Awake() {
    initialPosition = transform()->position();
    initialRotation = transform()->rotation();
}

void TouchCtrl::Start() {
    // Overrides the field's own value; that value stays in force only when there is no Preferences
    // instance.
    if (auto* prefs = Preferences::Instance()) sensitivity = prefs->Sensitivity();
}

void TouchCtrl::Update() {
    if (isMoving) return;
    // A moving finger aims; on a desktop, so does the mouse dragged with its button held.
    if (!FirstTouchIs(wm::TouchPhase::Moved) && !wm::Input::GetMouseButton(0)) return;
    Turn(wm::Input::GetAxis("Mouse X"), wm::Input::GetAxis("Mouse Y"), wm::Time::deltaTime());
}

void TouchCtrl::Turn(float axisX, float axisY, float dt) {
    x = axisX * sensitivity * dt;
    y = axisY * sensitivity * dt;
    const glm::vec3 euler = transform()->localEulerAngles();
    // Wrapping has to come before the clamp: a pitch read as 350 would otherwise clamp to 30
    // instead of staying at -10.
    xRotation = glm::clamp(Wrap(euler.x - y), minX, maxX);
    yRotation = glm::clamp(Wrap(euler.y + x), minY, maxY);
    targetRotation = wm::EulerToQuat({xRotation, yRotation, euler.z});
    // timeCount is the share of the way turned per call; at its default of 1 the pivot lands on
    // the target at once.
    transform()->SetLocalRotation(glm::slerp(transform()->localRotation(), targetRotation, timeCount));
    glm::vec3 settled = transform()->localEulerAngles();
    settled.z = 0;
    transform()->SetLocalEulerAngles(settled);
    x = y = 0;
}

}  // namespace ThrowGame
