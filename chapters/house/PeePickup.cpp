/*
 * Plays the pickup sound and starts the cleaning animation on each use while a house exists.
 */
#include "chapters/house/PeePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(PeePickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
}  // namespace

void PeePickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void PeePickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house) return;
    // Skipped only while the mop is held and has_cleaned_pee is false, so BabyItem stays the mop;
    // otherwise this spot replaces it.
    if (!(house->HoldsNamed("mop") && !house->has_cleaned_pee)) {
        house->clothes_id = id;
        house->SetBabyItem(gameObject());
    }
    PickupSounds::PickupAt(transform()->position());
    house->PlayPeeCleanAnim(true);
}
