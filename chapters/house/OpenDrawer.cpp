/*
 * Toggles the diaper drawer on each use and switches the colliders of the diapers and of the
 * drawer to match. The state is the animator's "isOpen" flag, and DoorGuard can refuse a use.
 * Opening also gives the hints of the diaper and baby food levels; closing gives none.
 */
#include "chapters/house/OpenDrawer.h"

#include "chapters/house/DoorGuard.h"
#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/HouseControllerCalls.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(OpenDrawer)

void OpenDrawer::BindMethods(wm::MethodTable& t) {
    t.Add("PickUpItem", &OpenDrawer::PickUpItem);
    t.Add("SetIsDoorCloseOpen", &OpenDrawer::SetIsDoorCloseOpen);
}

void OpenDrawer::visit(wm::FieldVisitor& v) {
    v.field("animator", animator);
    v.field("pickup_clip_sound", pickup_clip_sound);
    v.field("isDoorIsOpening", isDoorIsOpening);
}

void OpenDrawer::Start() { myTransform = transform(); }

void OpenDrawer::PickUpItem() {
    if (!DoorGuard::Accept(*this, isDoorIsOpening)) return;
    // The state is read before it is flipped, so below `open` means the drawer was open and is now
    // closing: a flag of true becomes false, and the diapers are switched off.
    const bool open = animator && animator->GetBool("isOpen");
    if (animator) animator->SetBool("isOpen", !open);
    // The drawer itself moves even without a house controller; the sounds, colliders and hints
    // need one.
    if (!HouseControllerCalls::Present()) return;
    if (open) {
        HouseControllerCalls::PickupSound(*transform());
        DiapersUsable(false);
        return;
    }
    // From here on the drawer has just opened. The diapers become usable in every level, and the
    // level decides only the glow and the logged event.
    if (pickup_clip_sound) HouseControllerCalls::PlayAtPlayer(pickup_clip_sound, 0.75f);
    DiapersUsable(true);
    const int level = HouseControllerCalls::CurrentLevel();
    if (level == VariableConstants::LEVEL_DIAPER_CHANGE_SIMPLE) {
        HouseControllerCalls::HintGlow(4);
        VariableConstants::LogFBEvent("L2_DrawerOpened");
    }
    if (level == VariableConstants::LEVEL_FEED_CERILAC) HouseControllerCalls::Unglow(3);
}

// The diapers take uses while the drawer is open; the drawer's own volume while it is shut.
void OpenDrawer::DiapersUsable(bool usable) {
    using Held = HouseControllerCalls::Held;
    for (Held d : {Held::Diaper1, Held::Diaper2, Held::Diaper3})
        VariableConstants::EnableCollider(HouseControllerCalls::Object(d), usable);
    // The drawer's own collider takes the opposite value, so it does not stay on along with the
    // diapers' colliders.
    if (EnvironmentManager* env = EnvironmentManager::Instance())
        VariableConstants::EnableCollider(env->drawer_collider.get(), !usable);
}
