#pragma once
// Lets the pointer reach 3-D objects through its camera: while it is enabled, the event system
// finds the colliders under a screen point along this camera's ray, nearest first.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Physics.h"

class PhysicsRaycaster : public wm::MonoBehaviour {
    WM_COMPONENT(PhysicsRaycaster, wm::MonoBehaviour)
public:
    static constexpr float kReach = 100;

    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    int eventMask = wm::Physics::DefaultRaycastLayers;

private:
    static inline wm::Ref<PhysicsRaycaster> installed_;  // the last one enabled
};
