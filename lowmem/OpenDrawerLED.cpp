/*
 * Toggles a drawer through its animator's "isOpen" flag, which is also the record of whether it is
 * open. An accepted use flips the flag, plays a sound and switches colliders: an open drawer
 * exposes three diapers and disables its own volume, and closing reverses this. Opening also
 * updates the glow on two level types.
 */
#include "lowmem/OpenDrawerLED.h"

#include "chapters/house/DoorGuard.h"
#include "chapters/house/EnvironmentManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/SoundsManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(OpenDrawerLED)

namespace {
using VC = VariableConstants;
constexpr float kOpenVolume = 0.75f;
}  // namespace

void OpenDrawerLED::BindMethods(wm::MethodTable& t) { t.Add("SetIsDoorCloseOpen", &OpenDrawerLED::SetIsDoorCloseOpen); }

void OpenDrawerLED::visit(wm::FieldVisitor& v) {
    v.field("animator", animator);
    v.field("pickup_clip_sound", pickup_clip_sound);
    v.field("isDoorIsOpening", isDoorIsOpening);
}

void OpenDrawerLED::Start() { myTransform = transform(); }

void OpenDrawerLED::PickUpItem() {
    // A refused use returns before the flag is read or flipped, so neither the animation nor the
    // colliders change. SetIsDoorCloseOpen clears the flag passed here.
    if (!DoorGuard::Accept(*this, isDoorIsOpening)) return;
    // Read before the flip, so true means that this use closes the drawer. Without an animator it
    // stays false and an accepted use counts as opening.
    const bool open = animator && animator->GetBool("isOpen");
    if (animator) animator->SetBool("isOpen", !open);
    ReferenceManagerLED* house = ReferenceManagerLED::Instance();
    if (!house) return;
    if (open) {
        ReferenceManagerLED::PickupSound(*transform());
        return DiapersUsable(*house, false);
    }
    if (auto* sounds = SoundsManagerLED::Instance(); sounds && pickup_clip_sound)
        sounds->PlaySoundAtPlayerPosition(pickup_clip_sound, kOpenVolume, false);
    DiapersUsable(*house, true);
    if (house->currentLevel == VC::LEVEL_DIAPER_CHANGE_SIMPLE) {
        house->EnableGlow(4, false);
        VC::LogFBEvent("L2_DrawerOpened");
    }
    if (house->currentLevel == VC::LEVEL_FEED_CERILAC) house->DisableGlow(3);
}

// The diapers take uses while the drawer is open; the drawer's own volume while it is shut.
void OpenDrawerLED::DiapersUsable(ReferenceManagerLED& house, bool usable) {
    for (const auto* d : {&house.diapper1, &house.diapper2, &house.diapper3}) VC::EnableCollider(d->get(), usable);
    if (EnvironmentManager* env = EnvironmentManager::Instance()) VC::EnableCollider(env->drawer_collider.get(), !usable);
}

}  // namespace led
