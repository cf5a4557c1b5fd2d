/*
 * Needs two uses with the bowl in hand: the first starts the pouring, and a later one, once
 * hasPouredCerilacInPlate is set, puts the bowl down and takes the plate. With empty hands a
 * filled plate is taken directly. Both ways end in Take.
 */
#include "chapters/house/CatlePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(CatlePickup)

namespace {
using VC = VariableConstants;
}  // namespace

void CatlePickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void CatlePickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    PickupSounds::PickupAt(transform()->position());
    if (!house->HasBabyItem) {
        if (house->hasPouredCerilacInPlate) Take(*house);
        return;
    }
    if (!house->HoldsNamed("fridge_Bowl")) return;
    house->DisableGlow(29);
    if (!house->hasPouredCerilacInPlate) return house->StartBowlCerilacAnim();
    // Must precede Take, while BabyItem still refers to the bowl; Take passes the plate to
    // HoldItem.
    SetShown(house->BabyItem, true);  // the bowl is put down
    SetShown(house->bowlHand, false);
    SetShown(house->bowl, true);
    Take(*house);
    // Path, map point and message are set only on this way, not when the plate is taken with empty
    // hands.
    house->activatePath(32);
    house->SetMapPoint(5);
    VC::SetMessage(5);
}

void CatlePickup::Take(ReferenceManager& house) {
    house.HoldItem(gameObject());
    gameObject()->SetActive(false);
    SetShown(house.catleHand, true);
    house.PlayPickupAnimation(true);
    house.EnableGlow(42, true);
}
