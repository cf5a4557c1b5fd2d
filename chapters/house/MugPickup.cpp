/*
 * Takes the coffee mug out of the scene and into the player's hands: the house controller records
 * it as the held item, the hand's own mug is shown in its place, and the level text moves to step
 * 1.
 */
#include "chapters/house/MugPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(MugPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void MugPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void MugPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    // These checks come before the sound, so a refused use is silent and changes nothing.
    if (!house || house->HasBabyItem || !house->isCofeeReady) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    gameObject()->SetActive(false);
    SetShown(house->mugHand, true);
    VC::SetMessage(1);
}
