/*
 * Turns the stars about z by a constant amount per fixed step, independent of the frame rate.
 */
#include "minigames/throw/GiftReferences.h"

#include <glm/gtc/quaternion.hpp>

namespace ThrowGame {

WM_REGISTER_COMPONENT(GiftReferences)

void GiftReferences::visit(wm::FieldVisitor& v) {
    v.field("progressSlider", progressSlider);
    v.field("stars", stars);
}

void GiftReferences::FixedUpdate() {
    if (stars) stars->Rotate(glm::vec3(0, 0, 1));
}

}  // namespace ThrowGame
