#pragma once
// The safe-area fitter, as far as the widgets hear it: the event raised with the anchors
// it applied.

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class SafeArea : public wm::MonoBehaviour {
    WM_COMPONENT(SafeArea, wm::MonoBehaviour)
public:
    static inline wm::Event<glm::vec2, glm::vec2> onSafeAreaMarked;  // anchor min, anchor max
};
