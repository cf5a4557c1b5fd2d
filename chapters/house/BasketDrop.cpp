/*
 * Routes a use of the bin by what the controller says is carried: the diaper is tested first, then
 * the poop, and anything else does nothing. Both paths only start a motion of the hands and leave
 * the rest to it. The diaper path also disables the bin and, in one level type, reports the throw.
 */
#include "chapters/house/BasketDrop.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/AnalyticsManager.h"

WM_REGISTER_COMPONENT(BasketDrop)

namespace {
using VC = VariableConstants;

constexpr int kDrawerGlow = 3, kWashbasinGlow = 6;
}  // namespace

void BasketDrop::visit(wm::FieldVisitor& v) { v.field("pickup_clip_sound", pickup_clip_sound); }

void BasketDrop::Start() { myTransform = transform(); }

void BasketDrop::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->hasBabyDiaper) return TakeDiaper(*house);
    if (house->hasPoopInTray) TakePoop(*house);
}

wm::Transform* BasketDrop::ThrowTarget() const {
    wm::Transform* bin = transform();
    return bin->childCount() > 0 ? bin->GetChild(0) : bin;
}

void BasketDrop::TakeDiaper(ReferenceManager& house) {
    // Switched off before the throw starts, so a second use cannot throw again; nothing in this
    // class switches it back on.
    VC::EnableCollider(gameObject(), false);
    PickupSounds::ClipAt(pickup_clip_sound, transform()->position(), PickupSounds::kPickupVolume);
    house.StartThrowAnim(ThrowTarget());
    // Other level types end here with the washbasin's glow; the events and the drawer's glow
    // belong to the simple diaper level.
    if (house.currentLevel != VC::LEVEL_DIAPER_CHANGE_SIMPLE) return house.EnableGlow(kWashbasinGlow, false);
    VC::LogFBEvent(VC::level_2_events[1]);
    // The story level is raised by one for the event name, so a stored 0 reports as
    // Chapter1:ThrowDiaperInBin.
    if (auto* analytics = AnalyticsManager::Instance())
        analytics->DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + ":ThrowDiaperInBin");
    house.EnableGlow(kDrawerGlow, false);
}

// The tray's poop drops in with the hands' motion; its end event finishes the drop.
void BasketDrop::TakePoop(ReferenceManager& house) {
    PickupSounds::PickupAt(transform()->position());
    // Set ahead of the animator check, so the flag stays set even when there are no hands to
    // animate.
    house.isDropingPoop = true;
    if (!house.handsAnim) return;
    if (house.handsAnim->GetBool("isPickingDusttray")) house.handsAnim->SetBool("isPickingDusttray", false);
    house.handsAnim->SetBool("isPickingPoop", true);
}
