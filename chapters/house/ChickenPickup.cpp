/*
 * Takes the chicken from the fridge through the controller's TakeChicken, then shuts the fridge
 * and guides the player to the next step; full hands end the call silently.
 */
#include "chapters/house/ChickenPickup.h"

#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ChickenPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void ChickenPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void ChickenPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem) return;
    // A refusal leaves the glow, door, message and path as they were.
    if (!house->TakeChicken(gameObject())) return;
    house->DisableGlow(66);
    // The door is closed only if its flag says it is open.
    if (house->fridgeAnim1 && house->fridgeAnim1->GetBool("isOpen")) house->fridgeAnim1->SetBool("isOpen", false);
    VC::SetMessage(1);
    house->SetMapPoint(0);
    house->activatePath(69);
    house->EnableGlow(39, true);
}
