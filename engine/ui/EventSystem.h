#pragma once
// Routes the pointers (each finger, and the mouse's left button) to what lies under them,
// once a frame in the Input phase. A press goes to the top-most raycast target: the
// object under the pointer, or the nearest above it, with a pointer-down handler (else a
// click handler) takes it. The release sends pointer-up there, and a click when the
// pointer is let go over that same object. A press that moves more than kDragThreshold
// pixels starts a drag on the nearest object with a drag handler; if that is another
// object, the press is cancelled (a button in a scroll view does not click when the view
// is dragged).
//
// UI graphics are hit first, the top-most first: canvases in their draw order, later
// siblings above earlier ones. A graphic takes part when it is a raycast target, enabled,
// active, under enabled canvases, not under a canvas group that lets rays through, and
// the point lies in its visible rectangle, and every RaycastFilter on its object lets the
// point through. 3-D objects come after all UI, from the world
// raycaster that the camera installs, nearest first.

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace wm {

class EventSystem {
public:
    // Finds 3-D objects under a screen point, nearest first.
    using WorldRaycaster = std::function<std::vector<RaycastResult>(glm::vec2 screenPoint)>;

    static constexpr float kDragThreshold = 10;  // pixels
    static constexpr int kMousePointer = -1;

    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    // Whether this finger (or the mouse) is over a UI graphic that takes rays.
    static bool IsPointerOverUI(int pointerId);
    static bool IsScreenPointOverUI(glm::vec2 screenPoint);
    // The object that would take a click given on `object`: it or the nearest above it
    // with a click handler; null when none.
    static GameObject* ClickHandlerOf(GameObject* object);

    // Installed once; a reset keeps it.
    static void SetWorldRaycaster(WorldRaycaster raycaster);

    // The object that took the last click (its key stays after it is destroyed), and how
    // many clicks were given so far.
    static GameObject* lastClicked();
    static uint64_t lastClickedKey();
    static long long clickCount();

    // The frame's Input phase, after Input has read this frame's events.
    static void Process();
    static void Reset();
};

}  // namespace wm
