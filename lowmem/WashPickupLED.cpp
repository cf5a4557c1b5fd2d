/*
 * Using the tap does something just when the reference manager exists and holds an item; otherwise
 * the call returns unchanged.
 */
#include "lowmem/WashPickupLED.h"

#include "lowmem/ReferenceManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(WashPickupLED)

void WashPickupLED::visit(wm::FieldVisitor& v) { v.field("id", id); }

void WashPickupLED::PickUpItem() {
    ReferenceManagerLED* house = ReferenceManagerLED::Instance();
    if (!house || !house->HasBabyItem) return;
    house->DisableGlow(1);
    house->OnbtnClicked();
}

}  // namespace led
