/*
 * Takes the tray into the hand and directs the player to the first poop. The use passes with empty
 * hands, once hasBabyBathed is set and while the cradle door is closed; otherwise it ends before
 * the sound and changes nothing.
 */
#include "chapters/house/DustTrayPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(DustTrayPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void DustTrayPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void DustTrayPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem || !house->hasBabyBathed || house->isCradleDoorOpened) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    house->DisableGlow(45);
    house->EnableGlow(47, true);
    SetShown(house->dustTrayHand, true);
    gameObject()->SetActive(false);
    house->hasdusttray = true;
    VC::EnableCollider(house->faceCollider.get(), true);
    VC::SetMessage(8);
    // The list may be empty or its first entry unset. The map point then stays where it was, while
    // the path is still activated.
    if (!house->babyPoops.empty() && house->babyPoops.front())
        house->SetMapPoint(house->babyPoops.front()->transform()->position());
    house->activatePath(75);
    if (house->handsAnim) house->handsAnim->SetBool("isPickingDusttray", true);
}
