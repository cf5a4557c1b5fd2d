#pragma once
// The animation-event relay of the shopping and hospital scenes: a clip's event reaches the
// running chapter's controller, or the game manager (its low-memory copy when it is absent).

#include "engine/core/MonoBehaviour.h"

class ShopingAnimEvents : public wm::MonoBehaviour {
    WM_COMPONENT(ShopingAnimEvents, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);

    // To the shopping controller, else the hospital's.
    void OnFadingEnd();
    void OnCarMoveFinish();
    void OnPickingUp();
    // To the game manager, else its low-memory copy.
    void OnFadingEnd2();
    void OnFadingMiddle();
    void OnFadingEnd3();
};
