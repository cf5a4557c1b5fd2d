#pragma once
// Where a UI element sits in its parent's rectangle: anchors (fractions of the parent's
// rectangle, (0, 0) its bottom-left), a pivot (a fraction of its own rectangle), the
// anchored position (the pivot's offset from the anchor point) and the size delta (what
// the element adds to the span of its anchors). See UiTree for the exact rule.
//
// The anchored position is the element's position; the object's Transform follows it
// (its local position becomes the pivot's place in the parent's frame, as the renderer
// and world-space moves expect). Moving the Transform moves the element: the next layout
// takes the new local position back into the anchored position. The element's scale is
// the Transform's local scale, around its pivot. Rotation is not part of the UI layout.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace wm {

class RectTransform final : public Component {
    WM_COMPONENT(RectTransform, Component)
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // Takes in a move of the Transform first.
    glm::vec2 anchoredPosition();

    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetPivot(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    // Sets the size on one axis (0 horizontal, 1 vertical) for the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Its rectangle in its own units, relative to its pivot; empty when not under a canvas.
    Rect rect();
    // Its rectangle on screen in pixels; empty when not under a canvas.
    Rect screenRect();

    // Reading fields (a scene file, a copy) takes the Transform as it stands to be in place.
    void visit(FieldVisitor& v) override;

    // One count for every rect transform rises whenever one's anchors, pivot, size or
    // anchored position change: a layout made since stands while it does (with the
    // Transforms' stamps).
    static uint64_t changeCount() { return changeCount_; }

private:
    friend class UiTree;
    friend class LayoutGroup;
    // Lays the element out now so its Transform reflects the new values at once.
    void Changed();
    // The pivot's place in the parent's frame for this anchor point, keeping the Transform
    // and the anchored position in step: a Transform moved since the last layout moves
    // the element.
    glm::vec2 FollowAnchors(glm::vec2 anchorPoint);
    static void NoteChange() { ++changeCount_; }

    inline static uint64_t changeCount_ = 0;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0};
    glm::vec2 sizeDelta_{100};
    // The local position the layout last gave the Transform; a difference is a move.
    glm::vec2 syncedLocal_{0};
    bool synced_ = false;
    bool anchoredChanged_ = false;  // set since the last layout: it wins over a Transform move
};

}  // namespace wm
