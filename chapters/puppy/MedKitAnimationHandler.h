#pragma once
// The end of the first-aid kit's opening: the kit closes to the ray, the pad opens to it.

#include "engine/core/MonoBehaviour.h"

class MedKitAnimationHandler : public wm::MonoBehaviour {
    WM_COMPONENT(MedKitAnimationHandler, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void AnimationEvent();
};
