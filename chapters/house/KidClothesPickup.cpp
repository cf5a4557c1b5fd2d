/*
 * A use takes the clothes when the hands are empty and is_bag_on_table is set, the flag
 * KidTablePickup raises. It swaps the wardrobe's clothes for the hand's and sets has_kid_clothes,
 * which KidPickup checks before they can be given.
 */
#include "chapters/house/KidClothesPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(KidClothesPickup)

void KidClothesPickup::PickUpItem() {
    auto* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem || !house->is_bag_on_table) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    SetShown(house->kid_clothes_wardrobe, false);
    SetShown(house->kid_clothes_hand, true);
    gameObject()->SetActive(false);
    house->has_kid_clothes = true;
    VariableConstants::SetMessage(3);
    house->SetMapPoint(22);
    house->activatePath(40);
}
