/*
 * Swaps the bag in the scene for the copy in the hand, sets the carrying flag and moves the
 * message, map point and path on to the next place. With something already held the call ends
 * silently.
 */
#include "chapters/house/BagPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(BagPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void BagPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void BagPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    house->DisableGlow(69);
    SetShown(house->bag_hand, true);
    // The bag is hidden after its position has served for the sound; the rest of the method still
    // runs.
    gameObject()->SetActive(false);
    house->has_bag_in_hand = true;
    VC::SetMessage(1);
    house->SetMapPoint(22);
    house->activatePath(40);
}
