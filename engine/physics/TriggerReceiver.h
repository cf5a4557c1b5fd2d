#pragma once
// The trigger messages, received by a component that derives from this interface as well
// as from MonoBehaviour and overrides what it needs:
//
//     class Door : public wm::MonoBehaviour, public wm::TriggerReceiver {
//         WM_COMPONENT(Door, wm::MonoBehaviour)
//     public:
//         void OnTriggerEnter(wm::Collider* other) override { ... }
//     };
//
// A pair of colliders sends them when at least one is a trigger and at least one belongs
// to a rigid body (a kinematic one counts), unless their layers ignore each other. After
// each physics step: Enter in the step in which they begin to overlap, Stay in every later
// step while they do, Exit in the step in which they part. Each side gets the other
// collider: the components of the collider's own object and, when the collider belongs to
// a rigid body on another object, the components of the body's object as well. Disabled
// components receive them too, so that they can switch themselves on; inactive objects do
// not. A collider that is disabled or destroyed while it overlaps sends no Exit. Within a
// step all trigger messages come before the collision messages.

namespace wm {

class Collider;

class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
};

}  // namespace wm
