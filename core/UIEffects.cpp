/*
 * Plays a panel's scale or alpha animation. Enabling the component starts the entering effect
 * chosen by effectType, and the four effects can also be started by name through the method table.
 * FadeIn and FadeOut only choose targetAlpha and leave the work to Fade.
 */
#include "core/UIEffects.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

WM_REGISTER_COMPONENT(UIEffects)

void UIEffects::BindMethods(wm::MethodTable& t) {
    t.Add("PopUp", &UIEffects::PopUp);
    t.Add("PopDown", &UIEffects::PopDown);
    t.Add("FadeIn", &UIEffects::FadeIn);
    t.Add("FadeOut", &UIEffects::FadeOut);
}

void UIEffects::visit(wm::FieldVisitor& v) {
    v.field("tweenType", tweenType);
    v.field("duration", duration);
    v.field("effectType", effectType);
    v.field("maxAlpha", maxAlpha);
    v.field("minAlpha", minAlpha);
    v.field("targetAlpha", targetAlpha);
    v.field("disableOnEnd", disableOnEnd);
}

void UIEffects::OnEnable() {
    if (effectType == EffectType::Fade)
        FadeIn();
    else if (effectType == EffectType::Popup)
        PopUp();
}

void UIEffects::OnDestroy() {
    if (effectType == EffectType::Fade)
        FadeOut();
    else if (effectType == EffectType::Popup)
        PopDown();
}

void UIEffects::PopUp() {
    transfom = GetComponent<wm::RectTransform>();
    transform()->SetLocalScale(glm::vec3(0));
    // The ease is fixed here; tweenType shapes the other effects.
    wm::Tweens::Scale(transform(), glm::vec3(1), duration)->SetEase(wm::Ease::OutQuart);
}

void UIEffects::PopDown() {
    transfom = GetComponent<wm::RectTransform>();
    transform()->SetLocalScale(glm::vec3(1));
    wm::Ref<UIEffects> self(this);
    wm::Tweens::Scale(transform(), glm::vec3(0), duration)->SetEase(tweenType)->OnComplete([self] {
        // The callback tests the component in case it is gone by then, and reads disableOnEnd at
        // the end of the tween, not at its start.
        if (self && self->disableOnEnd) self->gameObject()->SetActive(false);
    });
}

void UIEffects::FadeIn() {
    targetAlpha = maxAlpha;
    Fade();
}

void UIEffects::FadeOut() {
    targetAlpha = minAlpha;
    Fade();
}

void UIEffects::Fade() {
    auto* image = GetComponent<wm::Image>();
    if (!image) return;
    // Starts from the opposite end: with limits 0 and 1, a target of 1 starts at 0. The exact
    // comparison works because FadeIn copies maxAlpha into targetAlpha.
    image->color.a = targetAlpha == maxAlpha ? minAlpha : maxAlpha;
    wm::Ref<wm::Image> ref(image);
    wm::Tweens::To<float>(
        image, [ref] { return ref ? ref->color.a : 0.0f; },
        [ref](float a) {
            if (ref) ref->color.a = a;
        },
        targetAlpha, duration)
        ->SetEase(tweenType);
}
