/*
 * Adds each frame's drag to the stored yaw and pitch, then limits and applies them through
 * SetAngles.
 */
#include "player/rig/SmoothMouseLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

WM_REGISTER_COMPONENT(SmoothMouseLook)

void SmoothMouseLook::visit(wm::FieldVisitor& v) {
    v.field("sensitivity", sensitivity);
    v.field("minimumX", minimumX);
    v.field("maximumX", maximumX);
    v.field("minimumY", minimumY);
    v.field("maximumY", maximumY);
    v.field("dzAiming", dzAiming);
    v.field("rotationX", rotationX);
    v.field("rotationY", rotationY);
}

// Brings the serialized angles within the limits before the first drag.
void SmoothMouseLook::Start() { SetAngles(rotationX, rotationY); }

void SmoothMouseLook::Update() {
    const glm::vec2 drag = wm::Input::lookDelta();
    if (drag.x == 0 && drag.y == 0) return;
    SetAngles(rotationX + drag.x * sensitivity, rotationY + drag.y * sensitivity);
}

void SmoothMouseLook::SetAngles(float yaw, float pitch) {
    // A non-finite angle would be stored and spoil each later sum.
    if (!std::isfinite(yaw) || !std::isfinite(pitch)) return;
    // With a range of two full turns, yaw wraps instead of stopping at a limit: 370 becomes 10.
    if (maximumX - minimumX >= 720) yaw = std::remainder(yaw, 360.0f);
    rotationX = std::clamp(yaw, minimumX, maximumX);
    rotationY = std::clamp(pitch, minimumY, maximumY);
    Apply();
}

// Pitch is stored with up positive, so its sign is flipped for the x rotation.
void SmoothMouseLook::Apply() { transform()->SetLocalEulerAngles({-rotationY, rotationX, 0}); }
