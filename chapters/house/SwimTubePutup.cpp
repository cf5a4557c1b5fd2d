/*
 * Moves the tube from the hand to its washroom place and opens the complete dialog, given a held
 * item and hasBabyBathed.
 */
#include "chapters/house/SwimTubePutup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(SwimTubePutup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
}  // namespace

void SwimTubePutup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void SwimTubePutup::PickUpItem() {
    auto* house = House::Instance();
    if (!house || !house->HasBabyItem || !house->hasBabyBathed) return;
    PickupSounds::PickupAt(transform()->position());
    // This method leaves HasBabyItem set, so switching off this collider is what keeps a second
    // use from finishing the level again.
    VC::EnableCollider(gameObject(), false);
    VC::EnableCollider(house->tubePutObject.get(), false);
    SetShown(house->tubeHand, false);
    SetShown(house->tubeWashroom, true);
    house->hasSwimTube = false;
    house->ShowCompleteDialog();
}
