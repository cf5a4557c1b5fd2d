/*
 * Starts the soaping of one plate and marks it as being in the left hand.
 */
#include "chapters/house/PlateSoapPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(PlateSoapPickup)

void PlateSoapPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    // Checks the held object's name, so any other item is ignored without a sound.
    if (!house || !house->BabyItem || house->BabyItem->name() != "sponge") return;
    if (house->has_left_plate) return house->showErrorMsg();
    PickupSounds::PickupAt(transform()->position());
    // Set before the animation starts, so a second use meets the error above.
    house->has_left_plate = true;
    house->DisableGlow(34);
    VariableConstants::LogFBEvent(VariableConstants::level_9_events[1]);
    house->HideCFCanvas();
    house->PlayPlateSoapAnimation(true);
}
