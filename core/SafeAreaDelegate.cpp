/*
 * Subscribes to the safe-area event on enable and copies both anchors it brings to this object's
 * RectTransform, if it has one, until disabled.
 */
#include "core/SafeAreaDelegate.h"

#include "core/FrontendCalls.h"
#include "engine/ui/RectTransform.h"

WM_REGISTER_COMPONENT(SafeAreaDelegate)

void SafeAreaDelegate::OnEnable() {
    wm::Event<glm::vec2, glm::vec2>* marked = FrontendCalls::SafeAreaMarked();
    if (!marked) return;
    subscription_ = marked->Subscribe(
        [this](glm::vec2 anchorMin, glm::vec2 anchorMax) {
            if (auto* rect = GetComponent<wm::RectTransform>()) {
                rect->SetAnchorMin(anchorMin);
                rect->SetAnchorMax(anchorMax);
            }
        },
        this);
}

void SafeAreaDelegate::OnDisable() {
    // The event is asked for again, as it can be null by now.
    if (wm::Event<glm::vec2, glm::vec2>* marked = FrontendCalls::SafeAreaMarked()) marked->Unsubscribe(subscription_);
}
