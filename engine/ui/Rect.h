#pragma once
// An axis-aligned rectangle: a corner (x, y) and a size. On screen, points are pixels
// from the bottom-left corner, y up; a rectangle holds the points from its minimum
// corner up to, but not including, its maximum corner.

#include <algorithm>

#include <glm/glm.hpp>

namespace wm {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    // The rectangle spanned by two opposite corners, in any order.
    static Rect FromCorners(glm::vec2 a, glm::vec2 b) { return MinMax(glm::min(a, b), glm::max(a, b)); }
    // The common part; empty (zero size) when they do not overlap.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const glm::vec2 lo = glm::max(a.min(), b.min());
        const glm::vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
        return MinMax(lo, hi);
    }

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace wm
