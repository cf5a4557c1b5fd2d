/*
 * Puts the washed plate from the hand onto the stand, then clears the hand and wash flags and
 * opens the washing point for the next one. The plate index moves on with each use that passes the
 * guard.
 */
#include "chapters/house/PlateStandPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(PlateStandPickup)

void PlateStandPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || !house->HasBabyItem || !house->isWashed) return;
    PickupSounds::DishAt(transform()->position());
    house->HasBabyItem = false;
    house->hasChicken = true;
    const int stand = static_cast<int>(house->plates_on_stand.size());
    // An index outside the list or an empty slot shows no plate, yet the plate still counts.
    if (house->current_plate_id >= 0 && house->current_plate_id < stand && house->plates_on_stand[house->current_plate_id])
        house->plates_on_stand[house->current_plate_id]->SetActive(true);
    if (house->plate_hand_right) house->plate_hand_right->SetActive(false);
    house->isWashed = false;
    ++house->current_plate_id;
    VariableConstants::EnableCollider(house->plate_wash.get(), true);
    house->isWashable = false;
    VariableConstants::SetMessage(house->current_plate_id + 5);
    house->EnableGlow(36, true);
    VariableConstants::LogFBEvent(VariableConstants::level_9_events[3]);
    // With three plates on the stand, placing index 2 raises the index to 3, shows message 8 and
    // completes the level.
    if (house->current_plate_id >= stand) {
        house->DisableGlow(36);
        house->ShowCompleteDialog();
    }
}
