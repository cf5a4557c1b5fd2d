/*
 * Turns first and moves second, so the step already follows the new heading, and scales both by
 * frame time to keep speed independent of frame rate.
 */
#include "player/Movement.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(Movement)

void Movement::Update() {
    inputX = wm::Input::GetAxis("Horizontal");
    inputZ = wm::Input::GetAxis("Vertical");
    const float dt = wm::Time::deltaTime();
    if (inputX != 0) transform()->Rotate({0, inputX * dt * kTurnRate, 0});
    if (inputZ != 0) transform()->SetPosition(transform()->position() + transform()->forward() * (inputZ * dt * kMoveRate));
}
