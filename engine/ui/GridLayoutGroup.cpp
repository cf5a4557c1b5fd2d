/*
 * Turns each child's index into a grid cell and passes the offset to Place. Arrange takes raw
 * counts from CellCounts, clamps them to the children present and aligns the resulting block
 * through StartOffset. NoteSettings compares the fields that shape the result with the last ones
 * seen.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace wm {

WM_REGISTER_COMPONENT(GridLayoutGroup)

namespace {
int CeilDiv(int n, int by) { return by > 0 ? (n + by - 1) / by : 1; }

// One gap is added to the room because n cells need n - 1 gaps: 320 with cells of 100 and gaps of
// 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down.
int FitCount(float room, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}
}  // namespace

glm::ivec2 GridLayoutGroup::CellCounts(const Rect& area, int n) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case GridConstraint::FixedColumnCount: return {fixed, CeilDiv(n, fixed)};
        case GridConstraint::FixedRowCount: return {CeilDiv(n, fixed), fixed};
        case GridConstraint::Flexible: break;
    }
    return {FitCount(area.width - padding.horizontal(), cellSize.x, spacing.x),
            FitCount(area.height - padding.vertical(), cellSize.y, spacing.y)};
}

void GridLayoutGroup::Arrange(const Rect& area, const std::vector<RectTransform*>& children) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const glm::ivec2 cells = CellCounts(area, n);
    const bool rows = startAxis != GridAxis::Vertical;
    // An unlimited count from FitCount comes down to n here, before CeilDiv adds to it.
    const int perLine = std::clamp(rows ? cells.x : cells.y, 1, n);
    const int lines = CeilDiv(n, perLine);
    // Lines beyond the count that fits do not enlarge the block: 7 children in 3 by 2 cells use
    // (3, 2), and the seventh lands in row 2, outside it.
    const glm::ivec2 used = rows ? glm::ivec2(std::clamp(cells.x, 1, n), std::clamp(cells.y, 1, lines))
                                 : glm::ivec2(std::clamp(cells.x, 1, lines), std::clamp(cells.y, 1, n));
    const glm::vec2 required = glm::vec2(used) * cellSize + glm::vec2(used - 1) * spacing;
    const glm::vec2 start(StartOffset(area, 0, required.x), StartOffset(area, 1, required.y));
    const int corner = std::clamp(static_cast<int>(startCorner), 0, 3);

    for (int i = 0; i < n; ++i) {
        glm::ivec2 cell = rows ? glm::ivec2(i % perLine, i / perLine) : glm::ivec2(i / perLine, i % perLine);
        // Relies on the order of GridCorner: odd values are right-hand corners, 2 and 3 the lower
        // ones.
        if (corner % 2 == 1) cell.x = used.x - 1 - cell.x;
        if (corner / 2 == 1) cell.y = used.y - 1 - cell.y;
        Place(children[i], start + glm::vec2(cell) * (cellSize + spacing), cellSize);
    }
}

bool GridLayoutGroup::NoteSettings() {
    const bool base = LayoutGroup::NoteSettings();
    // Runs even when the base changed; otherwise seen_ would stay stale and report again next
    // time.
    const bool own = Keep(seen_, std::tuple(startCorner, startAxis, cellSize, spacing, constraint, constraintCount));
    return base || own;
}

void GridLayoutGroup::visit(FieldVisitor& v) {
    LayoutGroup::visit(v);
    v.field("startCorner", startCorner);
    v.field("startAxis", startAxis);
    v.field("cellSize", cellSize);
    v.field("spacing", spacing);
    v.field("constraint", constraint);
    v.field("constraintCount", constraintCount);
}

}  // namespace wm
