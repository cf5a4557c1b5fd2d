/*
 * Trades the held bottle for the spatula and opens the bowl for the next step. The hand must be
 * full and both isCerilacPoured and iswaterAdded set.
 */
#include "chapters/house/SpactulaPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(SpactulaPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void SpactulaPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void SpactulaPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || !house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    // With an ingredient lacking, the use is heard but does nothing more.
    if (!house->isCerilacPoured || !house->iswaterAdded) return;
    VC::EnableCollider(house->bowl.get(), true);
    // This runs before HoldItem, while BabyItem still names the bottle.
    SetShown(house->BabyItem, true);  // the bottle goes back to its place
    house->HoldItem(gameObject());
    SetShown(house->milkHand, false);
    gameObject()->SetActive(false);
    SetShown(house->spoonHand, true);
    house->EnableGlow(58, true);
    VC::SetMessage(3);
}
