/*
 * Starts the scoop of a floor poop: once the controller's flags allow it, the use stores this
 * poop's id in the shared controller and sets the hands' animator going, leaving the hiding to the
 * animation.
 */
#include "chapters/house/BabyPoopPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include <string>

WM_REGISTER_COMPONENT(BabyPoopPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void BabyPoopPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void BabyPoopPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || !house->HasBabyItem || !house->hasdusttray || !house->hasBabyBathed) return;
    // one scoop at a time: its end event hides the poop that `poopId` names then
    if (house->handsAnim && house->handsAnim->GetBool("isPickingPoop")) return;
    // Checked before the sound and any change to the controller, so a refused id leaves no trace
    // but the warning: with 3 poops, ids 0 to 2 pass and 3 is refused.
    if (id < 0 || static_cast<size_t>(id) >= house->babyPoops.size()) {
        wm::Log::Warning("poop " + std::to_string(id) + ": no such poop in the controller's list");
        return;
    }
    PickupSounds::PickupAt(transform()->position());
    house->HasBabyItem = true;
    // Set before the animation starts, and left alone while one runs, so the end event finds the
    // id of the poop being scooped.
    house->poopId = id;
    if (!house->handsAnim) return;
    // Cleared first so that the tray and poop bools are not both set.
    if (house->handsAnim->GetBool("isPickingDusttray")) house->handsAnim->SetBool("isPickingDusttray", false);
    house->handsAnim->SetBool("isPickingPoop", true);
}
