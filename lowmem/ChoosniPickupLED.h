#pragma once
// The pacifier on the kitchen shelf: taken, it sends the player to the tap.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace led {

class ChoosniPickupLED : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT_NAMED(ChoosniPickupLED, wm::MonoBehaviour, "ChoosniPickupLED")
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 13;
};

}  // namespace led
