/*
 * One target serves both ends of the roast, told apart by whether something is in hand. PutIn
 * moves the raw chicken from the hand to the oven, shuts the door and starts the progress; once
 * isChickenRoasted is set, a use with empty hands takes it out and leads to the table. hasChicken
 * tells whether the chicken is in the hand.
 */
#include "chapters/house/ChickenOvenPickup.h"

#include "chapters/house/OpenOven.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ChickenOvenPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void ChickenOvenPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void ChickenOvenPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->HasBabyItem) return PutIn(*house);
    PickupSounds::PickupAt(transform()->position());
    // Before the roast is done a use with empty hands only makes the sound.
    if (!house->isChickenRoasted) return;
    house->HoldItem(gameObject());
    SetShown(house->chickenOven, false);
    SetShown(house->chickenHand, true);
    house->hasChicken = true;
    house->PlayPickupAnimation(true);
    if (house->chickenSteam) house->chickenSteam->Play();
    VC::SetMessage(2);
    // The hand's copy serves for both states, so its material is switched to 1 here; PutIn sets it
    // to 0.
    VC::SetMateraial(house->chickenHand.get(), 1);
    VC::EnableCollider(house->tablePickup.get(), true);
    house->SetMapPoint(10);
    house->activatePath(70);
    house->EnableGlow(32, true);
}

void ChickenOvenPickup::PutIn(ReferenceManager& house) {
    // Nothing in this class clears the flag, so a roasted chicken cannot go back in for a second
    // roast.
    if (house.isChickenRoasted) return;
    PickupSounds::PickupAt(transform()->position());
    // Another held item is not accepted: the sound plays and it stays in hand.
    if (!house.hasChicken) return;
    house.HasBabyItem = false;
    SetShown(house.chickenOven, true);
    house.isChickenInOven = true;
    SetShown(house.chickenHand, false);
    house.hasChicken = false;
    house.PlayPickupAnimation(false);
    if (house.oven_door)
        if (auto* oven = house.oven_door->GetComponent<OpenOven>()) oven->SetOven(false);
    house.DisableGlow(67);
    house.HideCFCanvas();
    house.StartOvenProgress();
    // Both copies start the roast with material 0, the hand's one while it is hidden.
    VC::SetMateraial(house.chickenHand.get(), 0);
    VC::SetMateraial(house.chickenOven.get(), 0);
}
