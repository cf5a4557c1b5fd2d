#include "core/SafeAreaDelegate.h"

#include "engine/ui/RectTransform.h"
#include "frontend/SafeArea.h"

WM_REGISTER_COMPONENT(SafeAreaDelegate)

void SafeAreaDelegate::OnEnable() {
    subscription_ = SafeArea::onSafeAreaMarked.Subscribe(
        [this](glm::vec2 anchorMin, glm::vec2 anchorMax) {
            if (auto* rect = GetComponent<wm::RectTransform>()) {
                rect->SetAnchorMin(anchorMin);
                rect->SetAnchorMax(anchorMax);
            }
        },
        this);
}

void SafeAreaDelegate::OnDisable() { SafeArea::onSafeAreaMarked.Unsubscribe(subscription_); }
