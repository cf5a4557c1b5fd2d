#pragma once
// An animation-event hook of the level-complete screen: hides its hands decoration.

#include "engine/core/MonoBehaviour.h"

class ThumbHandEvent : public wm::MonoBehaviour {
    WM_COMPONENT(ThumbHandEvent, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void HideThumbHands();
};
