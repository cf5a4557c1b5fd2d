#pragma once
// The cleaning hint's pointer receiver, which has no behaviour of its own: the hint lets
// touches through to the joystick beneath.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/PointerHandlers.h"

class Cleaning_Tutorial_Handling : public wm::MonoBehaviour, public wm::IPointerUpHandler {
    WM_COMPONENT(Cleaning_Tutorial_Handling, wm::MonoBehaviour)
public:
    void OnPointerUp(wm::PointerEventData&) override {}
};
