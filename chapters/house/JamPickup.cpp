/*
 * A use moves the jar from the fridge to the hand and points the player to the next step. It needs
 * empty hands and the plate on the table; otherwise it does nothing, not even a sound.
 */
#include "chapters/house/JamPickup.h"

#include "chapters/house/OpenDoorFridge.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(JamPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void JamPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void JamPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem || !house->is_plate_on_table) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    SetShown(house->jam_hand, true);
    gameObject()->SetActive(false);
    house->has_jam = true;
    VC::SetMessage(6);
    // The door script is looked for on the object of the fridge's animator; if either is absent,
    // the guidance below is still updated.
    if (house->fridgeAnim2)
        if (auto* fridge = house->fridgeAnim2->GetComponent<OpenDoorFridge>()) fridge->CloseFridge();
    house->SetMapPoint(10);
    house->activatePath(25);
    house->DisableGlow(33);
    house->DisableGlow(27);
}
