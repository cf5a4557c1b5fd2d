/*
 * Routes a use of the toilet by the controller's isPooped flag: until it is set, the use asks for
 * the timed chore; afterwards it hides poopToilet and flushes.
 */
#include "lowmem/PoopPickupLED.h"

#include "core/SetShown.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(PoopPickupLED)

void PoopPickupLED::visit(wm::FieldVisitor& v) { v.field("id", id); }

void PoopPickupLED::Start() { myTransform = transform(); }

void PoopPickupLED::PickUpItem() {
    ReferenceManagerLED* house = ReferenceManagerLED::Instance();
    if (!house) return;
    if (house->isPooped) {
        SetShown(house->poopToilet, false);
        return house->startFlushSound();
    }
    ReferenceManagerLED::PickupSound(*transform());
    house->DisableGlow(63);
    house->StartPoopAnim();
}

}  // namespace led
