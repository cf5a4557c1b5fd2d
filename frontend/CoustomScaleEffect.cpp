/*
 * Tweens a transform to a set size through ScaleTo. With isScaleUpAndDownOnToggle set, enabling
 * grows it and disabling shrinks it; otherwise it moves only when ScaleUp or ScaleDown is called.
 */
#include "frontend/CoustomScaleEffect.h"

#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(CoustomScaleEffect)

void CoustomScaleEffect::BindMethods(wm::MethodTable& t) {
    t.Add("ScaleUp", &CoustomScaleEffect::ScaleUp);
    t.Add("ScaleDown", &CoustomScaleEffect::ScaleDown);
}

void CoustomScaleEffect::visit(wm::FieldVisitor& v) {
    v.field("isScaleUpAndDownOnToggle", isScaleUpAndDownOnToggle);
    v.field("easeType", easeType);
    v.field("loopType", loopType);
    v.field("maxScaleUp", maxScaleUp);
    v.field("minScaleDown", minScaleDown);
    v.field("upTime", upTime);
    v.field("downTime", downTime);
    v.field("deleyTime", deleyTime);
    v.field("target", target);
}

// Without an assigned target, the component's own object is scaled.
wm::Transform* CoustomScaleEffect::Target() { return target ? target->transform() : transform(); }

void CoustomScaleEffect::OnEnable() {
    if (!isScaleUpAndDownOnToggle) return;
    // Starting at zero gives the full growth even if an earlier tween left another size.
    Target()->SetLocalScale(glm::vec3(0));
    ScaleUp();
}

void CoustomScaleEffect::OnDisable() {
    if (isScaleUpAndDownOnToggle) ScaleDown();
}

void CoustomScaleEffect::ScaleUp() { ScaleTo(maxScaleUp, upTime); }

void CoustomScaleEffect::ScaleDown() { ScaleTo(minScaleDown, downTime); }

// Ends on the exact size, whatever the ease left.
void CoustomScaleEffect::ScaleTo(float size, float time) {
    wm::Transform* moving = Target();
    wm::Tweens::Scale(moving, size, time)->SetEase(easeType)->SetDelay(deleyTime)->OnComplete(
        [ref = wm::Ref<wm::Transform>(moving), size] {
            // The transform may be gone when the tween ends, so the callback holds a Ref and tests
            // it.
            if (ref) ref->SetLocalScale(glm::vec3(size));
        });
}
