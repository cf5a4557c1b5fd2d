/*
 * Maps the jar's id to the butter or the jelly animation on the controller, after clearing that
 * jar's glow and the shared one.
 */
#include "chapters/house/ButterJarPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ButterJarPickup)

namespace {
using VC = VariableConstants;
constexpr int kButter = 1, kJelly = 2;
}  // namespace

void ButterJarPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void ButterJarPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    // The default id of 55 fails this test, so a jar works only when the scene gives it 1 or 2.
    if (!house || !house->HasBabyItem || (id != kButter && id != kJelly)) return;
    house->DisableGlow(id == kButter ? 70 : 71);
    PickupSounds::PickupAt(transform()->position());
    house->DisableGlow(31);
    // The check above leaves only two ids, so the else side is the jelly.
    id == kButter ? house->PlayButterApplyAnim() : house->PlayJellyApplyAnim();
}
