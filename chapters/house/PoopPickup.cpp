/*
 * Runs the toilet in two stages chosen by isPooped: the first starts the chore, the second
 * flushes.
 */
#include "chapters/house/PoopPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(PoopPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
}  // namespace

void PoopPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void PoopPickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house) return;
    // Once the chore is done, a use hides poopToilet and flushes, with no pickup sound and no
    // second chore.
    if (house->isPooped) {
        SetShown(house->poopToilet, false);
        house->startFlushSound();
        return;
    }
    PickupSounds::PickupAt(transform()->position());
    house->DisableGlow(63);
    house->StartPoopAnim();
}
