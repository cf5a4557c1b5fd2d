/*
 * Handles a use of a cup in one of two ways, depending on whether something is already held. With
 * the coffee mug in hand the use starts the pouring; with empty hands the cup gives way to its
 * hand model and the trip to the tap is set up.
 */
#include "chapters/house/CupPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(CupPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void CupPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void CupPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->HasBabyItem) {
        if (!house->HoldsNamed("CoffeeMug")) return;
        house->DisableGlow(40);
        return house->StartPouringCoffeeAnim();
    }
    PickupSounds::PickupAt(transform()->position());
    // Either flag blocks both cups, so once one of them is clean neither can be taken this way.
    if (house->isCup1Cleen || house->isCup2Cleen) return;
    house->HoldItem(gameObject());
    gameObject()->SetActive(false);
    house->EnableGlow(1, true);
    SetShown(id == 1 ? house->cupHand2 : house->cupHand1, true);
    house->activatePath(1);
    house->SetMapPoint(8);
    house->isWashable = true;
    house->hasCup = true;
    VC::SetMessage(1);
    VC::EnableCollider(house->tablePickup.get(), true);
}
