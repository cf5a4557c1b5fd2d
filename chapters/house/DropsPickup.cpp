/*
 * In the vitamin drops level, a use swaps the fridge's dropper for the one in the hand and
 * completes the step; in other levels it does nothing.
 */
#include "chapters/house/DropsPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(DropsPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void DropsPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void DropsPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    // taking it completes a step: only the drops level has that step
    if (!house || house->currentLevel != VC::LEVEL_BABY_VITAMIN_DROPS) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    // Deactivated, not destroyed: the object just passed to HoldItem still exists.
    gameObject()->SetActive(false);
    SetShown(house->drops_hand, true);
    // Without this animator the step still completes.
    if (house->fridgeAnim2) house->fridgeAnim2->SetBool("isOpen", false);
    house->OnInstructionComplete();
}
