#pragma once
// The toilet: seats the mother, or flushes once she is done.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace led {

class PoopPickupLED : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT_NAMED(PoopPickupLED, wm::MonoBehaviour, "PoopPickupLED")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;

    int id = 42;
    wm::Ref<wm::Transform> myTransform;
};

}  // namespace led
