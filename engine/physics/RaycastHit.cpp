/*
 * Picks the transform a hit stands for, or null when both references are empty.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace wm {

Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody.get()) return rb->transform();
    if (Collider* c = collider.get()) return c->transform();
    return nullptr;
}

}  // namespace wm
