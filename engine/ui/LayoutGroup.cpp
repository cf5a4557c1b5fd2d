/*
 * Converts between a child's anchor-based layout values and the plain offsets and sizes a group
 * works with.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace wm {

WM_REGISTER_COMPONENT(LayoutGroup)

void LayoutGroup::visit(FieldVisitor& v) {
    v.field("padding", padding);
    v.field("childAlignment", childAlignment);
}

glm::vec2 LayoutGroup::SizeOf(const RectTransform* child, glm::vec2 parentSize) {
    return (child->anchorMax_ - child->anchorMin_) * parentSize + child->sizeDelta_;
}

void LayoutGroup::Place(RectTransform* child, glm::vec2 offset, glm::vec2 size) {
    child->anchorMin_ = child->anchorMax_ = glm::vec2(0, 1);
    child->sizeDelta_ = size;
    // The position is the pivot's offset with y up, hence the minus signs: offset (10, 20), size
    // (100, 40) and a centred pivot give (60, -40).
    child->anchoredPosition_ = {offset.x + size.x * child->pivot_.x, -offset.y - size.y * (1 - child->pivot_.y)};
    // Makes the position set here win over a pending Transform move in
    // RectTransform::FollowAnchors.
    child->anchoredChanged_ = true;
}

float LayoutGroup::StartOffset(const Rect& area, int axis, float required) const {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const float surplus = area.size()[axis] - (required + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * Alignment(axis);
}

}  // namespace wm
