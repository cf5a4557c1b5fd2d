/*
 * Turns numeric animation requests into bool parameters on one animator. Each Play method goes
 * through Only, which clears the seated and hand-shake flags before it sets the requested one.
 * Without an animator a request does nothing.
 */
#include "core/Kid2.h"

WM_REGISTER_COMPONENT(Kid2)

void Kid2::BindMethods(wm::MethodTable& t) {
    t.Add("StopAllAnims", &Kid2::StopAllAnims);
    t.Add("PlayKidWalkAnim", &Kid2::PlayKidWalkAnim);
    t.Add("PlayKidIdleAnim", &Kid2::PlayKidIdleAnim);
    t.Add("PlayKidSitIdleAnim", &Kid2::PlayKidSitIdleAnim);
    t.Add("PlayKidHandShakeAnim", &Kid2::PlayKidHandShakeAnim);
    t.Add("PlayKidEatingAnim", &Kid2::PlayKidEatingAnim);
    t.Add("ChangeKidClothes", &Kid2::ChangeKidClothes);
}

void Kid2::visit(wm::FieldVisitor& v) {
    v.field("kidAnimator", kidAnimator);
}

void Kid2::StopAllAnims() {
    if (!kidAnimator) return;
    for (const char* p : {"is_sit_eating", "is_sit_idle", "is_hand_shaking"})
        kidAnimator->SetBool(p, false);
}

void Kid2::Only(const char* parameter, int v) {
    if (!kidAnimator) return;
    // Clearing has to come first: for "is_sit_idle" with v = 1 the flag is written false, then
    // true, and the other order would leave it false.
    StopAllAnims();
    kidAnimator->SetBool(parameter, v != 0);
}
