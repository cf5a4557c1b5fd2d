/*
 * Moves the baby's bib from the scene to the player's hand through the house controller, then sets
 * step text 2 and the map point and path for the next step.
 */
#include "chapters/house/NapkinPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(NapkinPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void NapkinPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void NapkinPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // The sound comes before the check, so a use refused for full hands or an empty chair is still
    // heard.
    PickupSounds::PickupAt(transform()->position());
    if (house->HasBabyItem || !house->isBabyInChair) return;
    house->HoldItem(gameObject());
    VC::SetMessage(2);
    gameObject()->SetActive(false);
    house->SetMapPoint(5);
    house->activatePath(65);
    SetShown(house->napkinHand, true);
}
