/*
 * Moves the baby from the arms to the chair: the hand's copy is hidden, the chair's is shown and
 * the controller's flags follow. It then opens up the next step by enabling the drawer and
 * pointing the player to the napkin.
 */
#include "chapters/house/ChairPickup.h"

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ChairPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void ChairPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void ChairPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || !house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    // Any other held item gets the sound but stays in hand.
    if (!house->hasBabyInHands) return;
    house->EnableGlow(3, true);
    house->HasBabyItem = false;
    SetShown(house->babyHand, false);
    SetShown(house->babyChair, true);
    house->hasBabyInHands = false;
    // The chair has its baby, so this target is switched off and cannot be used twice.
    VC::EnableCollider(gameObject(), false);
    if (house->napkin) house->SetMapPoint(house->napkin->transform()->position());
    house->activatePath(31);
    house->EnableGlow(57, true);
    house->PlayPickupAnimation(false);
    VC::SetMessage(1);
    house->isBabyInChair = true;
    if (auto* env = EnvironmentManager::Instance(); env && env->drawer_collider) {
        // The object is activated before its collider is enabled, since a collider on an inactive
        // object takes no part in physics.
        env->drawer_collider->SetActive(true);
        VC::EnableCollider(env->drawer_collider.get(), true);
    }
    if (house->babyChairAnim) {
        // One pose flag is cleared before the other is set, so the seated idle does not compete
        // with the earlier one.
        house->babyChairAnim->SetBool("isIdl", false);
        house->babyChairAnim->SetBool("isSitIdl", true);
    }
}
