/*
 * Handles the plate in two phases. With something in hand a use goes to TakeToast, which lays the
 * first toast down and sets has_breads_in_plate; with empty hands that flag lets the plate be
 * lifted. Once is_plate_on_table is set it cannot be lifted again.
 */
#include "chapters/house/ToasPlatePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ToasPlatePickup)

namespace {
using VC = VariableConstants;
}  // namespace

void ToasPlatePickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void ToasPlatePickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->HasBabyItem) return TakeToast(*house);
    if (!house->has_breads_in_plate || house->is_plate_on_table) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    SetShown(house->toasts_plate_hand, true);
    gameObject()->SetActive(false);
    // The table has to take uses, or the plate could not be served there.
    VC::EnableCollider(house->tablePickup.get(), true);
    house->PlayPickupAnimation(true);
    house->has_toast_plate = true;
    house->EnableGlow(32, true);
    VC::SetMessage(4);
    house->SetMapPoint(10);
}

// Whatever is held leaves the hand; only the first toast lands on the plate.
void ToasPlatePickup::TakeToast(ReferenceManager& house) {
    PickupSounds::PickupAt(transform()->position());
    // Asked while the item still counts as held, before the flag is cleared.
    const bool firstToast = house.HoldsNamed("toast1");
    house.HasBabyItem = false;
    if (!firstToast) return;
    SetShown(house.toast_1_hand, false);
    SetShown(house.toast_2_pn_plate, true);
    SetShown(house.toast_1_in_plate, true);
    house.EnableGlow(65, true);
    // Opens the lifting branch of PickUpItem for the next use with empty hands.
    house.has_breads_in_plate = true;
    VC::SetMessage(3);
    house.SetMapPoint(0);
}
