/*
 * Keeps a box as centre and half sizes, and goes through its two corners when it has to grow.
 */
#pragma once
// An axis-aligned box: a centre and half sizes.

#include <glm/glm.hpp>

namespace wm {

struct Bounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    // A default box is the point at the origin, so growing one keeps the origin inside.
    void Encapsulate(const glm::vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

}  // namespace wm
