/*
 * A use passes its guards, sounds at the toaster's position, clears the toaster's glow and leaves
 * the toasting itself to the shared controller.
 */
#include "chapters/house/ToasterPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ToasterPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void ToasterPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void ToasterPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    // Full hands or finished toasting end the use before any sound or glow change.
    if (!house || house->HasBabyItem || house->hasToasted) return;
    PickupSounds::PickupAt(transform()->position());
    house->DisableGlow(31);
    house->PlayToaster();
}
