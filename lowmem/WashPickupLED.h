#pragma once
// The tap: with an item in hand, the wash button's toggle.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace led {

class WashPickupLED : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT_NAMED(WashPickupLED, wm::MonoBehaviour, "WashPickupLED")
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 63;
};

}  // namespace led
