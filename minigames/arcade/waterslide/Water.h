#pragma once
// A pool's water volume: bodies below the surface (height 0) are pushed up, harder the
// deeper they are.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

namespace WaterSlide {

class Water : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(Water, wm::MonoBehaviour, "WaterSlide.Water")
public:
    void visit(wm::FieldVisitor& v) override;
    void OnTriggerStay(wm::Collider* other) override;
    // The upward force on a body at world height `height`.
    glm::vec3 Lift(float height) const;

    float floatingForce = 10;
};

}  // namespace WaterSlide
