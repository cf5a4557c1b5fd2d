/*
 * Passes a use with empty hands on to TakeChicken, which decides whether the plate leaves its
 * place.
 */
#include "chapters/house/PlatePickup.h"

#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(PlatePickup)

namespace {
using VC = VariableConstants;
}  // namespace

void PlatePickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void PlatePickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem) return;
    // A refusal returns false and leaves the current instruction unchanged.
    if (house->TakeChicken(gameObject())) VC::SetMessage(2);
}
