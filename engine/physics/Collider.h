#pragma once
// The solid or trigger volume of an object: what ray casts hit, what bodies rest on and
// what sends trigger and collision messages (see TriggerReceiver and CollisionReceiver).
// Each kind of collider takes its shape from its own fields, so a scene file can give one
// without any renderer. A collider belongs to the nearest rigid body on its object or above
// it; without one it is static.

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace wm {

class Rigidbody;

class Collider : public Behaviour {
    WM_COMPONENT(Collider, Behaviour)
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) {
        if (value == isTrigger_) return;
        isTrigger_ = value;
        MarkEdited();
    }

    // The rigid body this collider moves with, if any.
    Rigidbody* attachedRigidbody() const;
    // The world box around it; empty while it is disabled or its object inactive.
    Bounds bounds() const;

    // What it is made of, in local space before scale.
    virtual ColliderShape shape() const = 0;

    // Rises whenever any collider's trigger flag or shape changes (see ShapeField): physics
    // looks at every collider again only then, not at every query.
    static uint64_t editCount() { return edits_; }
    static void MarkEdited() { ++edits_; }

    void visit(FieldVisitor& v) override;

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    inline static uint64_t edits_ = 0;
    bool isTrigger_ = false;
};

}  // namespace wm
