#pragma once
// Pops its target in from nothing when shown and out when hidden (the 3-D chat's bubbles).

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class CoustomScaleEffect : public wm::MonoBehaviour {
    WM_COMPONENT(CoustomScaleEffect, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    bool isScaleUpAndDownOnToggle = false;
    wm::Ease easeType = wm::Ease::Linear;
    wm::LoopType loopType = wm::LoopType::Restart;
    float maxScaleUp = 1, minScaleDown = 0, upTime = 1.5f, downTime = 0.5f, deleyTime = 0;
    wm::Ref<wm::GameObject> target;

    void OnEnable() override;
    void OnDisable() override;
    void ScaleUp();
    void ScaleDown();

private:
    wm::Transform* Target();
    void ScaleTo(float size, float time);
};
