/*
 * Starts the feeding animation when the held item is the spoon, the plate has been filled and it
 * is on the chair. Any held item makes the pickup sound; empty hands do nothing.
 */
#include "chapters/house/CerilacFeedUp.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(CerilacFeedUp)

namespace {
using VC = VariableConstants;
}  // namespace

void CerilacFeedUp::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void CerilacFeedUp::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || !house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    if (house->HoldsNamed("handSpoon") && house->hasPouredCerilacInPlate && house->hasBabyCatle)
        house->PlayFeedingAnim();
}
