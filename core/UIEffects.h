#pragma once
// Pop and fade effects of a UI panel, run each time it is shown and when it goes.

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

class UIEffects : public wm::MonoBehaviour {
    WM_COMPONENT(UIEffects, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // Only the first two have an effect.
    enum class EffectType { Popup, Fade, CutOff, Flip };

    wm::Ease tweenType = wm::Ease::OutQuad;
    float duration = 1;
    wm::Ref<wm::RectTransform> transfom;
    EffectType effectType = EffectType::Fade;
    float maxAlpha = 1, minAlpha = 0, targetAlpha = 1;
    bool disableOnEnd = false;

    void OnEnable() override;
    void OnDestroy() override;
    void PopUp();
    void PopDown();
    void FadeIn();
    void FadeOut();
    void Fade();
};
