/*
 * Each frame the input becomes a horizontal velocity, which goes to the character controller or
 * straight to the transform. With a controller the stance is fitted before the move, and the speed
 * kept is what the body really covered; without one it is the speed asked for, and no stance is
 * fitted.
 */
#include "player/rig/FPSRigidBodyWalker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/time/Time.h"
#include "player/rig/InputControl.h"
#include "player/rig/SmoothMouseLook.h"

WM_REGISTER_COMPONENT(FPSRigidBodyWalker)

namespace {

constexpr float kLowestStance = 0.8f;  // metres of capsule, however far a sit goes

}  // namespace

void FPSRigidBodyWalker::visit(wm::FieldVisitor& v) {
    v.field("walkSpeed", walkSpeed);
    v.field("sprintSpeed", sprintSpeed);
    v.field("playerHeightMod", playerHeightMod);
    v.field("standingCapsuleHeight", standingCapsuleHeight);
    v.field("holdingObject", holdingObject);
}

void FPSRigidBodyWalker::Start() {
    look_ = gameObject()->GetComponentInChildren<SmoothMouseLook>();
    controller_ = GetComponent<wm::CharacterController>();
}

void FPSRigidBodyWalker::Update() {
    const glm::vec3 velocity = WantedVelocity();
    const float dt = wm::Time::deltaTime();
    if (!controller_) {
        transform()->SetPosition(transform()->position() + velocity * dt);
        currentSpeed = glm::length(velocity);
        return;
    }
    FitStance();
    // A frame of zero length moves nothing and would divide by zero below; the stance has already
    // been fitted by then.
    if (!(dt > 0)) return;
    const glm::vec3 before = transform()->position();
    controller_->SimpleMove(velocity);
    const glm::vec3 moved = transform()->position() - before;
    // Height is left out, so falling adds no speed.
    currentSpeed = std::hypot(moved.x, moved.z) / dt;
}

glm::vec3 FPSRigidBodyWalker::WantedVelocity() {
    const glm::vec2 axes = InputControl::moveAxes();
    const bool sprintHeld = InputControl::sprintHold();
    if (!sprintHeld) cancelSprint = false;
    const bool wasRunning = running_;
    running_ = sprintHeld && !cancelSprint && axes.y > 0;
    // Stamped on the one frame running ends, whether by release, cancel or loss of forward input.
    if (wasRunning && !running_) sprintStopTime = wm::Time::time();

    // Yaw 0 faces +z; at 90 degrees forward is (1, 0, 0) and right is (0, 0, -1).
    const float yaw = look_ ? glm::radians(look_->rotationX) : 0;
    const glm::vec3 forward(std::sin(yaw), 0, std::cos(yaw));
    const glm::vec3 right(std::cos(yaw), 0, -std::sin(yaw));
    const float speed = running_ ? sprintSpeed : walkSpeed;
    return (right * axes.x + forward * axes.y) * speed;
}

// The capsule takes the stance's height with its foot where it was; the view moves with
// its top.
void FPSRigidBodyWalker::FitStance() {
    wm::CapsuleCollider* capsule = controller_->capsule();
    const float height = std::max(standingCapsuleHeight, kLowestStance);
    if (!capsule || capsule->height == height) return;
    // From 2.4 to 1.6 the change is -0.8: the centre drops 0.4, so the foot, half a height below
    // it, stays put, while the view drops the full 0.8.
    const float change = height - capsule->height;
    capsule->center = capsule->center.get() + glm::vec3(0, change / 2, 0);
    capsule->height = height;
    if (look_) {
        wm::Transform* pivot = look_->transform();
        pivot->SetLocalPosition(pivot->localPosition() + glm::vec3(0, change, 0));
    }
}
