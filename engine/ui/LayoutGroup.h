#pragma once
// The base of components that place their children: each frame, before the children are
// laid out, the group sets their anchors to its top-left corner and gives them positions
// and sizes. Only active children with a RectTransform take part, in sibling order.
// There is no preferred-size system: a child whose size the group does not control keeps
// its current size, and one whose size it controls counts as wanting none.

#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace wm {

class RectTransform;

class LayoutGroup : public Behaviour {
    WM_COMPONENT(LayoutGroup, Behaviour)
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children in `area`, the group's rectangle in its own frame.
    virtual void Arrange(const Rect& area, const std::vector<RectTransform*>& children) = 0;

    void visit(FieldVisitor& v) override;

    // Whether its switch or its settings differ from when this was last asked. The settings
    // are public fields that tell no one when set, so the layout asks every group each frame.
    virtual bool NoteSettings();

protected:
    LayoutGroup() = default;
    // Keeps `now` as what was seen; true when it differs from what was.
    template <class T>
    static bool Keep(T& seen, const T& now) {
        if (seen == now) return false;
        seen = now;
        return true;
    }
    // The child's size for a parent rectangle of `parentSize`.
    static glm::vec2 SizeOf(const RectTransform* child, glm::vec2 parentSize);
    // Puts the child at `offset` (its top-left corner from the area's top-left corner,
    // x rightwards and y downwards) with `size`.
    static void Place(RectTransform* child, glm::vec2 offset, glm::vec2 size);
    // Where content `required` long (without padding) starts on an axis: the padding,
    // plus the alignment's share of the space left.
    float StartOffset(const Rect& area, int axis, float required) const;
    float Alignment(int axis) const { return AlignmentOnAxis(childAlignment, axis); }

private:
    std::tuple<bool, float, float, float, float, TextAnchor> seen_{};
};

}  // namespace wm
