#pragma once
// A button's animator runs only while the button shows, so a hidden button costs nothing.

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"

class ButtonAnimatorEnabler : public wm::MonoBehaviour {
    WM_COMPONENT(ButtonAnimatorEnabler, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("HasAnimator", HasAnimator); }

    wm::Ref<wm::Animator> mAnimator;
    bool HasAnimator = false;

    void Start() override;
    void OnEnable() override { SwitchAnimator(true); }
    void OnDisable() override { SwitchAnimator(false); }

private:
    void SwitchAnimator(bool on);
};
