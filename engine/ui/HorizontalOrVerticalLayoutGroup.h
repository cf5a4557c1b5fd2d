#pragma once
// Lines its children up along one axis with `spacing` between them. On that axis, when
// the children force-expand, the room left over is shared among them equally: their
// slots grow, a controlled child fills its slot and any other sits in it by the
// alignment; without expansion the line as a whole is aligned, or starts at the padding
// when it overflows. Across, a force-expanded slot fills the inner height (or width) and
// a controlled child fills its slot; any other keeps its size and is aligned.

#include "engine/ui/LayoutGroup.h"

namespace wm {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    WM_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void Arrange(const Rect& area, const std::vector<RectTransform*>& children) override;
    void visit(FieldVisitor& v) override;
    bool NoteSettings() override;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    virtual int mainAxis() const = 0;

private:
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    std::tuple<float, bool, bool, bool, bool, bool> seen_{};
};

}  // namespace wm
