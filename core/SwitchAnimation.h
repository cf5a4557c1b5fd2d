#pragma once
// Flips the animator's "cry" flag every 3 s, starting on.

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"

class SwitchAnimation : public wm::MonoBehaviour {
    WM_COMPONENT(SwitchAnimation, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);

    int currentAnim = 0;
    wm::Ref<wm::Animator> animator;

    static constexpr float kInterval = 3;

    void Start() override;
    void SwitchAnim();
};
