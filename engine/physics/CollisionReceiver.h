#pragma once
// The collision messages, received by a component that derives from this interface as well
// as from MonoBehaviour and overrides what it needs (see TriggerReceiver for the pattern).
//
// Two solid colliders send them while they touch, when at least one belongs to a rigid body
// that is not kinematic and their layers do not ignore each other. After each physics step:
// Enter in the step in which they first touch, Stay in every later step while they do, Exit
// in the step in which they part. Each side gets a Collision that describes the other; the
// delivery (own object, then the rigid body's object for a child collider; disabled
// components too; no Exit for a collider that is disabled or destroyed) is that of the
// trigger messages, which come first.

namespace wm {

struct Collision;

class CollisionReceiver {
public:
    virtual ~CollisionReceiver() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};

}  // namespace wm
