/*
 * Copies the anchors raised by SafeArea's static event onto the listed rectangles, from OnEnable
 * until OnDisable.
 */
#include "frontend/SafeAreaManager.h"

WM_REGISTER_COMPONENT(SafeAreaManager)

void SafeAreaManager::OnEnable() {
    // The handler captures a bare `this`, so OnDisable must unsubscribe with the id kept here.
    subscription_ = SafeArea::onSafeAreaMarked.Subscribe(
        [this](glm::vec2 anchorMin, glm::vec2 anchorMax) { OnSafeAreaMarked(anchorMin, anchorMax); }, this);
}

void SafeAreaManager::OnDisable() { SafeArea::onSafeAreaMarked.Unsubscribe(subscription_); }

void SafeAreaManager::OnSafeAreaMarked(glm::vec2 anchorMin, glm::vec2 anchorMax) {
    for (SafeAreaObject& entry : safeAreaObjects)
        for (RelativeSafeAreaObject& follower : entry.relativeSafeAreaObjects) {
            // An unset slot is skipped and the rest still get their anchors.
            if (!follower.relativeObject) continue;
            follower.relativeObject->SetAnchorMin(anchorMin);
            follower.relativeObject->SetAnchorMax(anchorMax);
        }
}
