/*
 * Puts the bag down on the kid's table. It relies on has_bag_in_hand, set by KidPickup, and leaves
 * is_bag_on_table set, which unlocks KidClothesPickup and stops KidPickup from taking the bag
 * again.
 */
#include "chapters/house/KidTablePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(KidTablePickup)

namespace {
using VC = VariableConstants;
}

void KidTablePickup::PickUpItem() {
    auto* house = ReferenceManager::Instance();
    if (!house || !house->HasBabyItem || !house->has_bag_in_hand ||
        house->currentLevel != VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES)
        return;
    PickupSounds::PickupAt(transform()->position());
    house->HasBabyItem = false;
    SetShown(house->bag_hand, false);
    SetShown(house->bag_room, true);
    // The bag is shown with its collider off, so ray casts and contacts pass it by.
    VC::EnableCollider(house->bag_room.get(), false);
    house->has_bag_in_hand = false;
    house->is_bag_on_table = true;
    VC::SetMessage(2);
    house->activatePath(47);
    house->SetMapPoint(47);
}
