/*
 * Toggles an animator flag on a timer: each SwitchAnim call flips currentAnim and schedules the
 * next call by its registered name.
 */
#include "core/SwitchAnimation.h"

WM_REGISTER_COMPONENT(SwitchAnimation)

void SwitchAnimation::BindMethods(wm::MethodTable& t) { t.Add("SwitchAnim", &SwitchAnimation::SwitchAnim); }

void SwitchAnimation::Start() {
    animator = GetComponent<wm::Animator>();
    SwitchAnim();
}

void SwitchAnimation::SwitchAnim() {
    currentAnim = currentAnim == 0 ? 1 : 0;
    if (animator) animator->SetBool("cry", currentAnim == 1);
    Invoke("SwitchAnim", kInterval);
}
