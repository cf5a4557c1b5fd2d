/*
 * Holds the measuring, aligning and placing steps that the concrete groups build their Arrange on,
 * and the comparison that tells whether a group's settings changed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace wm {

WM_REGISTER_COMPONENT(LayoutGroup)

void LayoutGroup::visit(FieldVisitor& v) {
    v.field("padding", padding);
    v.field("childAlignment", childAlignment);
}

bool LayoutGroup::NoteSettings() {
    return Keep(seen_, std::tuple(enabled(), padding.left, padding.right, padding.top, padding.bottom, childAlignment));
}

glm::vec2 LayoutGroup::SizeOf(const RectTransform* child, glm::vec2 parentSize) {
    // Stretched anchors add their share of the parent; once Place has joined the anchors,
    // sizeDelta_ alone is the size.
    return (child->anchorMax_ - child->anchorMin_) * parentSize + child->sizeDelta_;
}

void LayoutGroup::Place(RectTransform* child, glm::vec2 offset, glm::vec2 size) {
    const glm::vec2 corner(0, 1);
    // Anchored y points up, hence the minus signs: offset (10, 20), size (100, 50) and a centred
    // pivot give (60, -45).
    const glm::vec2 position(offset.x + size.x * child->pivot_.x, -offset.y - size.y * (1 - child->pivot_.y));
    // Compared before the writes below, so an unchanged placement does not call NoteChange.
    if (child->anchorMin_ != corner || child->anchorMax_ != corner || child->sizeDelta_ != size ||
        child->anchoredPosition_ != position)
        RectTransform::NoteChange();
    child->anchorMin_ = child->anchorMax_ = corner;
    child->sizeDelta_ = size;
    child->anchoredPosition_ = position;
    child->anchoredChanged_ = true;
}

float LayoutGroup::StartOffset(const Rect& area, int axis, float required) const {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // Negative when the content overflows, which moves the start back before the padding unless
    // Alignment is 0.
    const float surplus = area.size()[axis] - (required + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * Alignment(axis);
}

}  // namespace wm
