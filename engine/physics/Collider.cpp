#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Rigidbody.h"

namespace wm {

WM_REGISTER_COMPONENT(Collider)

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) return {};
    return shape().WorldBounds(transform()->localToWorldMatrix());
}

void Collider::EngineEnable() { BulletWorld::Get().Add(this); }
void Collider::EngineDisable() { BulletWorld::Get().Remove(this); }

}  // namespace wm
