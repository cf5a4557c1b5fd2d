/*
 * Taking the bottle makes it the held item, swaps the room object for the hand model and moves the
 * guidance, use target and progress bar on to powdering the baby.
 */
#include "chapters/house/PowderPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(PowderPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;

constexpr int kMapCradle = 1;
}  // namespace

void PowderPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void PowderPickup::PickUpItem() {
    auto* house = House::Instance();
    // A held item, an unbinned diaper or unwashed hands each end the use here, before any sound or
    // state change.
    if (!house || house->HasBabyItem || !house->isThrownToBasket || !house->isHandWashed) return;
    PickupSounds::PickupAt(transform()->position());
    // BabyItem still refers to this object once it is hidden; powderHands is the model shown.
    house->HoldItem(gameObject());
    gameObject()->SetActive(false);
    SetShown(house->powderHands, true);
    SetShown(house->diapperHand, false);
    if (house->currentLevel == VC::LEVEL_DIAPER_AND_POWDER) VC::SetMessage(4);
    house->SetMapPoint(kMapCradle);  // the powder is for the baby
    house->activatePath(7);
    VC::EnableCollider(house->diapperCollider.get(), false);
    VC::EnableCollider(house->faceCollider.get(), true);
    house->ShowProgressBar(kPowderRate);
}
