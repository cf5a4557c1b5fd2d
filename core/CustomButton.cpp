/*
 * Repaints child graphics when the button's state changes: LateUpdate compares the current state
 * with the last one handled and passes a new one to TintChildren.
 */
#include "core/CustomButton.h"

WM_REGISTER_COMPONENT(CustomButton)

void CustomButton::LateUpdate() {
    const State now = currentState();
    // shown_ is false until the first pass, so the children are tinted even when the button starts
    // in Normal, shownState_'s default.
    if (shown_ && now == shownState_) return;
    shown_ = true;
    shownState_ = now;
    TintChildren(now);
}

void CustomButton::TintChildren(State state) {
    if (state == State::Pressed) return;  // only the normal and disabled states reach the children
    const wm::Color& tint = state == State::Disabled ? colors.disabledColor : colors.normalColor;
    for (wm::Transform* child : transform()->children()) {
        img = child->gameObject()->GetComponent<wm::Image>();
        txt = img ? nullptr : child->gameObject()->GetComponent<wm::Text>();
        if (img)
            img->color = tint;
        else if (txt)
            txt->color = tint;
    }
}
