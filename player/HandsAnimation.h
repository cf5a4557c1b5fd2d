#pragma once
// Feeds the walker's speed to the hands' animator as "ForwardSpeed", in house scenes.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace wm {
class Animator;
}
class FPSRigidBodyWalker;

class HandsAnimation : public wm::MonoBehaviour {
    WM_COMPONENT(HandsAnimation, wm::MonoBehaviour)
public:
    void Start() override;
    void LateUpdate() override;

    wm::Ref<wm::Animator> handAnim;
    wm::Ref<FPSRigidBodyWalker> playerRigidBodyWalker;
};
