/*
 * Ties a collider to the physics world while it is enabled, finds the body it moves with by
 * walking up its parents, and gives its world box.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Rigidbody.h"

namespace wm {

WM_REGISTER_COMPONENT(Collider)

Rigidbody* Collider::attachedRigidbody() const {
    // An exact type test: physics asks this of every collider at every step.
    for (const Transform* t = transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (&c->GetType() == &Rigidbody::StaticType()) return static_cast<Rigidbody*>(c.get());
    return nullptr;
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) return {};
    return shape().WorldBounds(transform()->localToWorldMatrix());
}

void Collider::visit(FieldVisitor& v) {
    // Goes through a local copy so that a new value reaches SetIsTrigger, which raises the edit
    // count; an unchanged one leaves it alone.
    bool trigger = isTrigger_;
    v.field("isTrigger", trigger);
    SetIsTrigger(trigger);
}

void Collider::EngineEnable() { BulletWorld::Get().Add(this); }
void Collider::EngineDisable() { BulletWorld::Get().Remove(this); }

}  // namespace wm
