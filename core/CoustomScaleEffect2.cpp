/*
 * Scales the target with tweens that share one ease and loop setting. ScaleUp and ScaleDown differ
 * only in the size and duration they pass to ScaleTo, and enabling or disabling the component
 * triggers them when isScaleUpAndDownOnToggle is set.
 */
#include "core/CoustomScaleEffect2.h"

#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(CoustomScaleEffect2)

void CoustomScaleEffect2::BindMethods(wm::MethodTable& t) {
    t.Add("ScaleUp", &CoustomScaleEffect2::ScaleUp);
    t.Add("ScaleDown", &CoustomScaleEffect2::ScaleDown);
}

void CoustomScaleEffect2::visit(wm::FieldVisitor& v) {
    v.field("isScaleUpAndDownOnToggle", isScaleUpAndDownOnToggle);
    v.field("easeType", easeType);
    v.field("loopType", loopType);
    v.field("maxScaleUp", maxScaleUp);
    v.field("minScaleDown", minScaleDown);
    v.field("upTime", upTime);
    v.field("downTime", downTime);
    v.field("target", target);
}

void CoustomScaleEffect2::OnEnable() {
    if (!isScaleUpAndDownOnToggle) return;
    // Starts from zero whatever scale the last tween left, so the panel grows from nothing each
    // time.
    Target()->SetLocalScale(glm::vec3(0));
    ScaleUp();
}

void CoustomScaleEffect2::OnDisable() {
    if (isScaleUpAndDownOnToggle) ScaleDown();
}

void CoustomScaleEffect2::ScaleTo(const glm::vec3& scale, float duration) {
    auto tween = wm::Tweens::Scale(Target(), scale, duration)->SetEase(easeType);
    // A loop count of -1 repeats endlessly, so None must skip this call to play once.
    if (loopType != LoopKind::None)
        tween->SetLoops(-1, loopType == LoopKind::Yoyo ? wm::LoopType::Yoyo : wm::LoopType::Restart);
}

void CoustomScaleEffect2::ScaleUp() { ScaleTo(maxScaleUp, upTime); }

void CoustomScaleEffect2::ScaleDown() { ScaleTo(minScaleDown, downTime); }
