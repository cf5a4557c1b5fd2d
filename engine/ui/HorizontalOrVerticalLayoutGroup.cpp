/*
 * Lays children out in two passes: the first measures them and sums the line's length, the second
 * walks a position along the main axis and places each one. Both axes share the code through
 * mainAxis, where 0 is horizontal and 1 vertical, and the cross axis is worked out for each child
 * separately.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace wm {

WM_REGISTER_COMPONENT(HorizontalOrVerticalLayoutGroup)

void HorizontalOrVerticalLayoutGroup::Arrange(const Rect& area, const std::vector<RectTransform*>& given) {
    if (given.empty()) return;
    std::vector<RectTransform*> children = given;
    // Reversed before measuring, so that sizes[i] belongs to children[i].
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const int main = mainAxis(), cross = 1 - main;
    const float n = static_cast<float>(children.size());

    std::vector<glm::vec2> sizes;
    float total = spacing * (n - 1);
    for (RectTransform* c : children) {
        glm::vec2 own = SizeOf(c, area.size());
        for (int axis = 0; axis < 2; ++axis)
            if (controls(axis)) own[axis] = 0;  // no preferred size: only expansion gives room
        // Place stores the size it gives, so without the zeroing above an expanded size would
        // count as the child's own in the next pass.
        sizes.push_back(own);
        total += own[main];
    }
    const float mainPad = main == 0 ? padding.horizontal() : padding.vertical();
    const float crossInner = area.size()[cross] - (cross == 0 ? padding.horizontal() : padding.vertical());
    const float surplus = area.size()[main] - mainPad - total;

    // On the main axis: shared growth when expanding into room, else the line aligned.
    float grow = 0;
    float pos = main == 0 ? padding.left : padding.top;
    // Children of 50, 80 and 50 with spacing 10 total 200; in 320 the surplus of 120 grows each
    // slot by 40, so they start at 0, 100 and 230. Without surplus, grow stays 0 and a controlled
    // child gets no length.
    if (surplus > 0 && expands(main))
        grow = surplus / n;
    else if (surplus > 0)
        pos = StartOffset(area, main, total);

    for (size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 own = sizes[i];
        const float slot = own[main] + grow;
        glm::vec2 size = own, offset;
        if (controls(main)) size[main] = slot;
        offset[main] = pos + (slot - size[main]) * Alignment(main);

        // An expanded slot never gets smaller than the child, so a child larger than the inner
        // room overflows by the alignment. Controlled but not expanded, the size across is 0.
        const float across = expands(cross) ? std::max(crossInner, own[cross]) : own[cross];
        if (controls(cross)) size[cross] = across;
        offset[cross] = StartOffset(area, cross, across) + (across - size[cross]) * Alignment(cross);

        Place(children[i], offset, size);
        pos += slot + spacing;
    }
}

bool HorizontalOrVerticalLayoutGroup::NoteSettings() {
    const bool base = LayoutGroup::NoteSettings();
    // A new field that affects Arrange belongs in this tuple and in seen_, or its changes go
    // unnoticed.
    const bool own = Keep(seen_, std::tuple(spacing, childControlWidth, childControlHeight, childForceExpandWidth,
                                            childForceExpandHeight, reverseArrangement));
    return base || own;
}

void HorizontalOrVerticalLayoutGroup::visit(FieldVisitor& v) {
    LayoutGroup::visit(v);
    v.field("spacing", spacing);
    v.field("childControlWidth", childControlWidth);
    v.field("childControlHeight", childControlHeight);
    v.field("childForceExpandWidth", childForceExpandWidth);
    v.field("childForceExpandHeight", childForceExpandHeight);
    v.field("reverseArrangement", reverseArrangement);
}

}  // namespace wm
