/*
 * Turns the music player into the held item: the object itself is stored and hidden, its copy in
 * the hand appears, and the guidance moves on.
 */
#include "lowmem/MusicDevicePickupLED.h"

#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(MusicDevicePickupLED)

void MusicDevicePickupLED::visit(wm::FieldVisitor& v) { v.field("id", id); }

void MusicDevicePickupLED::Start() { myTransform = transform(); }

void MusicDevicePickupLED::PickUpItem() {
    ReferenceManagerLED* house = ReferenceManagerLED::Instance();
    // Only one item is held at a time; a use with full hands changes nothing.
    if (!house || house->HasBabyItem) return;
    ReferenceManagerLED::PickupSound(*transform());
    house->BabyItem = gameObject();
    house->HasBabyItem = true;
    SetShown(house->music_phone_hand, true);
    gameObject()->SetActive(false);
    house->SetMessage(1);
    house->SetMapPoint(1);
    house->EnableGlow(2, true);
    house->activatePath(5);
}

}  // namespace led
