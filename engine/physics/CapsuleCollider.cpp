/*
 * Passes the capsule's fields through a visitor and, when reading, rejects an axis outside 0..2,
 * which ColliderShape uses as a vector index.
 */
#include "engine/physics/CapsuleCollider.h"

namespace wm {

WM_REGISTER_COMPONENT(CapsuleCollider)

void CapsuleCollider::visit(FieldVisitor& v) {
    Collider::visit(v);
    v.field("center", center);
    v.field("radius", radius);
    v.field("height", height);
    v.field("direction", direction);
    if (v.reading() && (direction < 0 || direction > 2)) throw FieldError("field 'direction': must be 0, 1 or 2");
}

}  // namespace wm
