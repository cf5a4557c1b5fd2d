#include "player/rig/FPSRigidBodyWalker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "player/rig/InputControl.h"
#include "player/rig/SmoothMouseLook.h"

WM_REGISTER_COMPONENT(FPSRigidBodyWalker)

void FPSRigidBodyWalker::visit(wm::FieldVisitor& v) {
    v.field("walkSpeed", walkSpeed);
    v.field("sprintSpeed", sprintSpeed);
    v.field("playerHeightMod", playerHeightMod);
    v.field("holdingObject", holdingObject);
}

void FPSRigidBodyWalker::Start() { look_ = gameObject()->GetComponentInChildren<SmoothMouseLook>(); }

void FPSRigidBodyWalker::Update() {
    const glm::vec2 axes = InputControl::moveAxes();
    const bool sprintHeld = InputControl::sprintHold();
    if (!sprintHeld) cancelSprint = false;
    const bool wasRunning = running_;
    running_ = sprintHeld && !cancelSprint && axes.y > 0;
    if (wasRunning && !running_) sprintStopTime = wm::Time::time();

    const float yaw = look_ ? glm::radians(look_->rotationX) : 0;
    const glm::vec3 forward(std::sin(yaw), 0, std::cos(yaw));
    const glm::vec3 right(std::cos(yaw), 0, -std::sin(yaw));
    const float speed = running_ ? sprintSpeed : walkSpeed;
    const glm::vec3 velocity = (right * axes.x + forward * axes.y) * speed;
    transform()->SetPosition(transform()->position() + velocity * wm::Time::deltaTime());
    currentSpeed = glm::length(velocity);
}
