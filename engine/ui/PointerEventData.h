#pragma once
// One pointer (a finger, or the mouse) as the event system follows it from press to
// release; handlers receive it with every event.

#include <glm/glm.hpp>

#include "engine/ui/RaycastResult.h"

namespace wm {

struct PointerEventData {
    int pointerId = 0;      // the finger, or -1 for the mouse
    glm::vec2 position{0};  // screen pixels
    glm::vec2 delta{0};     // since the previous frame
    glm::vec2 pressPosition{0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerPress;     // the object that took the press (gets up and click)
    Ref<GameObject> rawPointerPress;  // what was under the pointer at the press
    Ref<GameObject> pointerDrag;      // the object that gets the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler of the potential drag may clear this to drag from the first movement.
    bool useDragThreshold = true;
};

}  // namespace wm
