#pragma once
// A short scale punch when its object shows (a tick, a star): draws the eye to it.

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Ease.h"

class TickShowEffect : public wm::MonoBehaviour {
    WM_COMPONENT(TickShowEffect, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ease easeType = wm::Ease::Linear;
    float duration = 0.7f, scale_size = 1.1f;

    void OnEnable() override { PunchIt(); }
    void PunchIt();
};
