/*
 * Passes each query straight to the engine's input and keeps no state between calls.
 */
#include "player/rig/InputControl.h"

#include "engine/input/Input.h"

WM_REGISTER_COMPONENT(InputControl)

bool InputControl::useHold() { return wm::Input::GetButton("Use"); }

bool InputControl::sprintHold() { return wm::Input::GetButton("Sprint"); }

glm::vec2 InputControl::moveAxes() { return wm::Input::joystick(); }
