#pragma once
// A toy in the baby's room, its `id` the toy index; a toy in hand swaps with it.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace led {

class ReferenceManagerLED;

class ToyPickupLED : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT_NAMED(ToyPickupLED, wm::MonoBehaviour, "ToyPickupLED")
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 57;

private:
    void Hold(ReferenceManagerLED& house);
};

}  // namespace led
