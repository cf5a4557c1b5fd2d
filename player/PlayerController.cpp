/*
 * Turns the input axes into one velocity and two turns each frame and hands them to the motor,
 * which stores them until its own methods apply them.
 */
#include "player/PlayerController.h"

#include "engine/input/Input.h"

WM_REGISTER_COMPONENT(PlayerController)

void PlayerController::visit(wm::FieldVisitor& v) {
    v.field("speed", speed);
    v.field("senstivity", senstivity);
}

void PlayerController::Update() {
    if (!motor) return;
    const float h = wm::Input::GetAxis("Horizontal"), v = wm::Input::GetAxis("Vertical");
    glm::vec3 direction = glm::vec3(1, 0, 0) * h + glm::vec3(0, 0, 1) * v;
    // Near-zero input becomes exactly zero, since normalizing a zero vector divides by zero; axes
    // of 1 and 1 give about 0.71 each.
    direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : glm::vec3(0);
    motor->Move(direction * speed);
    motor->Rotate({0, wm::Input::GetAxis("Mouse X") * senstivity, 0});
    motor->RotateCamera(glm::vec3(wm::Input::GetAxis("Mouse Y") * senstivity, 0, 0));
}
