/*
 * With something in hand the bowl takes it in, choosing the chore by the held item's name; with
 * empty hands the bowl itself is taken, but only once the controller says the food is ready. The
 * chores are animations that the controller runs, and flags set here accompany them.
 */
#include "chapters/house/BowlPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(BowlPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void BowlPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void BowlPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // Sound and glow come before the checks, so even a use that leads to nothing clicks and clears
    // the glow.
    PickupSounds::PickupAt(transform()->position());
    house->DisableGlow(58);
    if (house->HasBabyItem) return TakeIn(*house);
    if (!house->isCerilacReady) return;
    house->HoldItem(gameObject());
    gameObject()->SetActive(false);
    house->SetMapPoint(9);
    house->activatePath(71);
    // The food is shown both on the bowl and in the hand's copy.
    for (const auto* shown : {&house->bowlHand, &house->cerilacMat, &house->cerilacMatHand}) SetShown(*shown, true);
    house->PlayPickupAnimation(true);
    // Only the simple level shows a message, and it lights a different glow from the other levels.
    if (house->currentLevel == VC::LEVEL_MAKE_CERILAC_SIMPLE) {
        VC::SetMessage(5);
        house->EnableGlow(27, true);
    } else {
        house->EnableGlow(29, true);
    }
}

// The bowl stays unusable until the chore it starts gives it back.
void BowlPickup::TakeIn(ReferenceManager& house) {
    VC::EnableCollider(gameObject(), false);
    if (house.HoldsNamed("kitchen_Cerelac")) {
        house.isPouringCerilac = true;
        // The particles are optional; the flags and the animation do not depend on them.
        if (house.cerilacParticls) house.cerilacParticls->Play();
        house.isAddingMilk = true;
        house.StartMilkAnim();
    } else if (house.HoldsNamed("kitchen_Spatula")) {
        house.DisableGlow(58);
        // The spatula stirs once: with hasShaken already set, no new shake starts.
        if (!house.hasShaken) house.StartShakeAnim(true);
    } else if (house.HoldsNamed("milk_pickup")) {
        house.isMilkAdded = house.iswaterAdded;  // a second pour is refused
        house.StartMilkAnim();
    }
}
