/*
 * Trades the pack in the scene for the copy in the hand and readies the bowl as the next target;
 * full hands are refused without a sound.
 */
#include "chapters/house/CerilacPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(CerilacPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void CerilacPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void CerilacPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    gameObject()->SetActive(false);
    SetShown(house->cerilacPackHand, true);
    // A bowl disables its own collider when it takes something in, so it is enabled here to
    // receive the powder.
    VC::EnableCollider(house->bowl.get(), true);
    VC::SetMessage(0);
    house->EnableGlow(58, true);
}
