#pragma once
// A pointer diagnostic: hands the name of what a press lands on to the debug print, which
// prints nothing in shipped builds.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/PointerHandlers.h"

class CheckClicks : public wm::MonoBehaviour, public wm::IPointerEnterHandler {
    WM_COMPONENT(CheckClicks, wm::MonoBehaviour)
public:
    void OnPointerEnter(wm::PointerEventData& data) override;
};
