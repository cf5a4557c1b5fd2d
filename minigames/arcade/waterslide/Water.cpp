/*
 * Pushes rigidbodies up for as long as they stay inside the trigger; colliders without a body are
 * ignored.
 */
#include "minigames/arcade/waterslide/Water.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(Water)

void Water::visit(wm::FieldVisitor& v) { v.field("floatingForce", floatingForce); }

// With the default force of 10, a height of -2 gives 20 upwards, while 0 or above gives none.
glm::vec3 Water::Lift(float height) const {
    return height < 0 ? glm::vec3(0, floatingForce * std::abs(height), 0) : glm::vec3(0);
}

void Water::OnTriggerStay(wm::Collider* other) {
    if (!other) return;
    auto* body = other->attachedRigidbody();
    if (body) body->AddForce(Lift(other->transform()->position().y));
}

}  // namespace WaterSlide
