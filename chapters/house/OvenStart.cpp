/*
 * Turns a use of the button into a feedback sound and, when the house state allows it, the roast.
 */
#include "chapters/house/OvenStart.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(OvenStart)

namespace {
using VC = VariableConstants;
}  // namespace

void OvenStart::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void OvenStart::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    // The sound above plays even when nothing starts, as with an empty oven or a roasted chicken.
    if (house->isChickenInOven && !house->isChickenRoasted) house->StartOvenProgress();
}
