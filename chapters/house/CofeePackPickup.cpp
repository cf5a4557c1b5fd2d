/*
 * Makes the coffee pack the held item when the hands are empty and isWashed is set, then moves the
 * glow from 41 to 48 and shows the pack in the hand.
 */
#include "chapters/house/CofeePackPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(CofeePackPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void CofeePackPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void CofeePackPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    // Both refusals are silent and come before any change, so an early use can simply be repeated
    // later.
    if (!house || house->HasBabyItem || !house->isWashed) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    house->DisableGlow(41);
    house->EnableGlow(48, true);
    gameObject()->SetActive(false);
    SetShown(house->teaPackHand, true);
    VC::SetMessage(3);
}
