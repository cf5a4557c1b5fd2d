/*
 * Turns the stick into a step on the ground plane on each physics step. WorldDirection limits the
 * push and rotates it by the camera's yaw; FixedUpdate then moves and turns the rigidbody, or the
 * transform when there is none.
 */
#include "minigames/arcade/stacking/CarrierMover.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/VariableConstants.h"
#include "engine/core/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(CarrierMover)

void CarrierMover::visit(wm::FieldVisitor& v) {
    v.field("speed", speed);
    v.field("view", view);
}

void CarrierMover::Start() { body_ = GetComponent<wm::Rigidbody>(); }

glm::vec3 CarrierMover::WorldDirection(glm::vec2 stick, float cameraYaw) {
    const float length = glm::length(stick);
    if (length < 1e-3f) return glm::vec3(0);
    // Only pushes longer than 1 are shortened: (1, 1) becomes about (0.71, 0.71), so diagonals are
    // no faster, while a half push still walks at half speed.
    if (length > 1) stick /= length;
    return glm::angleAxis(glm::radians(cameraYaw), glm::vec3(0, 1, 0)) * glm::vec3(stick.x, 0, stick.y);
}

void CarrierMover::FixedUpdate() {
    if (!VariableConstants::IS_MINIGAME_POPUP_CLOSE) return;
    const glm::vec2 stick{wm::Input::GetAxis("Horizontal"), wm::Input::GetAxis("Vertical")};
    const glm::vec3 way = WorldDirection(stick, view ? view->eulerAngles().y : 0);
    if (glm::length(way) < 1e-3f) return;
    const glm::vec3 next = transform()->position() + way * speed * wm::Time::fixedDeltaTime();
    // With x passed before z, a yaw of 0 faces +z and a way of (1, 0, 0) gives 90 degrees.
    const glm::quat facing = glm::angleAxis(std::atan2(way.x, way.z), glm::vec3(0, 1, 0));
    if (body_) {
        body_->MovePosition(next);
        body_->MoveRotation(facing);
    } else {
        transform()->SetPosition(next);
        transform()->SetRotation(facing);
    }
}

}  // namespace DiaperGame
