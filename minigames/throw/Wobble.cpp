/*
 * Adds up the distance this object moves and uses it as the phase of a sine for pitch and yaw,
 * leaving roll as set.
 */
#include "minigames/throw/Wobble.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(Wobble)

void Wobble::visit(wm::FieldVisitor& v) {
    v.field("amount", amount);
    v.field("speed", speed);
    v.field("rotation", rotation);
}

// Without this the first Update would count the distance from the origin as walked.
void Wobble::Start() { lastPos = transform()->position(); }

void Wobble::Update() {
    const glm::vec3 here = transform()->position();
    dist += glm::length(here - lastPos);
    lastPos = here;
    rotation.x = rotation.y = amount * std::sin(dist * speed);
    transform()->SetLocalEulerAngles(rotation);
}

}  // namespace ThrowGame
