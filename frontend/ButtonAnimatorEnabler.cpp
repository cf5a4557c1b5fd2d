/*
 * Looks up the animator once in Start, then switches it as the component is enabled and disabled.
 */
#include "frontend/ButtonAnimatorEnabler.h"

WM_REGISTER_COMPONENT(ButtonAnimatorEnabler)

void ButtonAnimatorEnabler::Start() {
    mAnimator = GetComponent<wm::Animator>();
    HasAnimator = static_cast<bool>(mAnimator);
}

void ButtonAnimatorEnabler::SwitchAnimator(bool on) {
    if (HasAnimator && mAnimator) mAnimator->SetEnabled(on);
}
