#pragma once
// The root of a piece of UI. A root canvas covers the whole screen; its elements are laid
// out on it in canvas units, which its CanvasScaler turns into pixels. Canvases draw in
// order: camera-mode canvases first, then screen-overlay ones, each group by sortingOrder
// and then by their order in the hierarchy (scenes in load order, objects kept across
// loads last). A canvas nested in another draws as part of it, unless it overrides the
// sorting and takes its own place in that order.

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"

namespace wm {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour {
    WM_COMPONENT(Canvas, Behaviour)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // How far in front of the camera a camera-mode canvas stands (for the renderer).
    float planeDistance = 100;

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Pixels per canvas unit: the root canvas's CanvasScaler for the current screen, else 1.
    float scaleFactor();
    // A canvas with its own place in the draw order: a root, or one that overrides sorting.
    bool sortsOnItsOwn() const { return overrideSorting || isRootCanvas(); }

    void visit(FieldVisitor& v) override;

private:
    friend class UiTree;
    // What a root canvas's layout was last made from, when making it again changed nothing:
    // while all of it stands, the layout does too.
    struct LaidOut {
        uint64_t subtree = 0;  // its Transform's subtree stamp
        uint64_t rects = 0;    // RectTransform::changeCount
        uint64_t finds = 0;    // ComponentLists::findChanges
        Rect rect;             // its own rectangle and scale: the screen and the scaler
        glm::vec2 scale{0};
        bool operator==(const LaidOut&) const = default;
    };
    std::optional<LaidOut> laidOut_;
};

}  // namespace wm
