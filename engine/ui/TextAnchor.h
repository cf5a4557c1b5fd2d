#pragma once
// Where something sits in a box: rows from the top, columns from the left.

namespace wm {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// 0, 0.5 or 1 across (axis 0, from the left) or down (axis 1, from the top).
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    const int i = static_cast<int>(anchor);
    if (i < 0 || i > 8) return 0;  // a damaged value reads as the upper left
    return (axis == 0 ? i % 3 : i / 3) * 0.5f;
}

}  // namespace wm
