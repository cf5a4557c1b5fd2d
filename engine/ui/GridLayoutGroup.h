#pragma once
// Places its children in cells of `cellSize` with `spacing` between them, filling rows
// (or columns) from the start corner. The number of columns is fixed by the constraint,
// or else as many as fit the width (and rows as many as fit the height); the block of
// used cells is aligned inside the padding. Every child takes the cell's size.

#include "engine/ui/LayoutGroup.h"

namespace wm {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
    WM_COMPONENT(GridLayoutGroup, LayoutGroup)
public:
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Arrange(const Rect& area, const std::vector<RectTransform*>& children) override;
    void visit(FieldVisitor& v) override;
    bool NoteSettings() override;

private:
    // Cells across and down before the children are counted in.
    glm::ivec2 CellCounts(const Rect& area, int children) const;

    std::tuple<GridCorner, GridAxis, glm::vec2, glm::vec2, GridConstraint, int> seen_{};
};

}  // namespace wm
