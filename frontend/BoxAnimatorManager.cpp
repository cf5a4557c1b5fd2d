/*
 * Pauses the tweens of the listed pieces when StopTweens is called, directly or by its bound name.
 */
#include "frontend/BoxAnimatorManager.h"

#include "engine/tween/TweenManager.h"
#include "frontend/ScaleUpDownAnimation.h"

WM_REGISTER_COMPONENT(BoxAnimatorManager)

void BoxAnimatorManager::BindMethods(wm::MethodTable& t) { t.Add("StopTweens", &BoxAnimatorManager::StopTweens); }

void BoxAnimatorManager::visit(wm::FieldVisitor& v) {
    v.field("TweenObjects", TweenObjects);
    v.field("UpDownAnim", UpDownAnim);
}

void BoxAnimatorManager::StopTweens() {
    for (const auto& piece : TweenObjects) {
        if (!piece) continue;
        // A tween can have the object or its transform as its target, so both are paused.
        wm::TweenManager::PauseTarget(piece.get());
        wm::TweenManager::PauseTarget(piece->transform());
    }
}
