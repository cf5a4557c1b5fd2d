/*
 * One use either stores the mixed food or takes it out again, and HasBabyItem decides which: with
 * something in hand the use goes to PutIn, with empty hands it tries to take the bowl out. Both
 * ways swap the shelf's bowl with the hand's and close the fridge through its animator.
 */
#include "chapters/house/FridgePutup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(FridgePutup)

namespace {
using VC = VariableConstants;

void CloseFridge(ReferenceManager& h) {
    if (h.fridgeAnim2) h.fridgeAnim2->SetBool("isOpen", false);
}
}  // namespace

void FridgePutup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void FridgePutup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->HasBabyItem) return PutIn(*house);
    if (house->currentLevel != VC::LEVEL_FEED_CERILAC || !house->isBabyInChair || !house->hasBabyNapkin)
        return PickupSounds::ErrorClick();
    house->PlayPickupAnimation(true);
    SetShown(house->bowlFridge, false);
    SetShown(house->bowlHand, true);
    SetShown(house->cerilacMatHand, true);
    CloseFridge(*house);
    house->activatePath(72);
    house->SetMapPoint(0);
    house->EnableGlow(29, true);
    house->HoldItem(house->bowlFridge.get());
    VC::SetMessage(4);
}

void FridgePutup::PutIn(ReferenceManager& house) {
    // Outside its level, or before isCerilacReady is set, the put-in is dropped silently, while a
    // refused take-out answers with the error click.
    if (house.currentLevel != VC::LEVEL_MAKE_CERILAC_SIMPLE || !house.isCerilacReady) return;
    PickupSounds::PickupAt(transform()->position());
    house.HasBabyItem = false;
    SetShown(house.bowlFridge, true);
    SetShown(house.bowlHand, false);
    CloseFridge(house);
    house.ShowCompleteDialog();
}
