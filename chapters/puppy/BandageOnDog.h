#pragma once
// The dressing on the wound: the applied cotton and pad tell the controller as they land.

#include "engine/core/MonoBehaviour.h"

class BandageOnDog : public wm::MonoBehaviour {
    WM_COMPONENT(BandageOnDog, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void OnAnimationEvent();
    void OnAnimatoinEventCotton();
};
