/*
 * Swaps what is in hand for the shampoo, with the house's shared flags as the step order:
 * hasSoaped must be set and hasShampooed not yet.
 */
#include "chapters/house/ShampooPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ShampooPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
}  // namespace

void ShampooPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void ShampooPickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house) return;
    PickupSounds::PickupAt(transform()->position());
    // The sound has already played, so a use out of turn is heard but changes nothing.
    if (!house->hasSoaped || house->hasShampooed) return;
    // Read before the flag is overwritten, since it later chooses between setting the map point
    // and dimming the glow.
    const bool held = house->HasBabyItem;
    house->HasBabyItem = true;
    SetShown(house->GetBabyItem(), true);  // what was in hand goes back to its place
    house->SetBabyItem(gameObject());
    SetShown(house->soapHand, false);
    gameObject()->SetActive(false);
    house->activatePath(29);
    SetShown(house->shampooHand, true);
    if (held && house->swimtube_tub)
        house->SetMapPoint(house->swimtube_tub->transform()->position());
    else if (!held)
        house->DisableGlow(53);
}
