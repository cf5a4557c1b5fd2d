/*
 * Moves the sponge to the hand and switches on the soaping plate's collider for the next step. A
 * full hand or finished plates end the use before any sound.
 */
#include "chapters/house/SpongePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(SpongePickup)

void SpongePickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem || house->all_plates_soaped) return;
    PickupSounds::PickupAt(transform()->position());
    // The object and the flag are set together, since other pickups test the flag and then use the
    // object.
    house->BabyItem = gameObject();
    house->HasBabyItem = true;
    house->EnableGlow(34, true);
    if (house->sponge_hand) house->sponge_hand->SetActive(true);
    gameObject()->SetActive(false);
    VariableConstants::SetMessage(2);
    VariableConstants::EnableCollider(house->plate_soap.get(), true);
    VariableConstants::LogFBEvent(VariableConstants::level_9_events[0]);
}
