/*
 * Adds a fixed turn to the local rotation on each physics step.
 */
#include "minigames/throw/RotateCutterWheel.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(RotateCutterWheel)

void RotateCutterWheel::FixedUpdate() {
    // Multiplying on the right turns about the wheel's own axis even when it is tilted; at -5
    // degrees a full turn takes 72 steps.
    const glm::quat turn = glm::angleAxis(glm::radians(rotationOffset), glm::vec3(0, 1, 0));
    transform()->SetLocalRotation(transform()->localRotation() * turn);
}

}  // namespace ThrowGame
