#pragma once
// The rig's input layer: the touch buttons and the joystick as the named controls the
// walker and the player read.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"

class InputControl : public wm::MonoBehaviour {
    WM_COMPONENT(InputControl, wm::MonoBehaviour)
public:
    static bool useHold();
    static bool sprintHold();
    // The joystick's axes: x to the right, y forward.
    static glm::vec2 moveAxes();
};
