/*
 * Applies the stored velocity and rotation to the rigid body at each physics step, and the stored
 * camera rotation on request.
 */
#include "player/PlayerMotor.h"

#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(PlayerMotor)

namespace {
bool Moves(const glm::vec3& v) { return glm::dot(v, v) >= PlayerMotor::kStill; }
}  // namespace

void PlayerMotor::FixedUpdate() {
    if (!rb) return;
    if (Moves(velocity)) rb->MovePosition(rb->position() + velocity * wm::Time::fixedDeltaTime());
    // Multiplying on the right turns about the body's own axes; the stored degrees are applied
    // whole, without time scaling.
    if (Moves(rotation)) rb->MoveRotation(rb->rotation() * glm::quat(glm::radians(rotation)));
}

void PlayerMotor::RotateCamera() {
    if (cam && Moves(camera_rotation)) cam->transform()->Rotate(-camera_rotation);
}
