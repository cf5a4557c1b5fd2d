/*
 * Stores centre and half size and derives the corners on each call. Both tests include the faces,
 * so boxes that merely touch intersect.
 */
#pragma once
// An axis-aligned box: a centre and half sizes (a collider's or a renderer's extent).

#include <algorithm>

#include <glm/glm.hpp>

namespace wm {

struct Bounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};  // half the size

    // Corners 0 and 4 on an axis give centre 2 and extent 2.
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        const glm::vec3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // A default box is a point at the origin, so growing one keeps the origin inside; start from a
    // first point to avoid that.
    void Encapsulate(const glm::vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
};

}  // namespace wm
