/*
 * Turns an obstacle's box or capsule into the world-space footprint that is carved out of the
 * mesh: a convex outline in XZ with a bottom and a top. Footprint collects points on the shape,
 * takes their height range and passes their flattened positions to Hull. Enabling or disabling an
 * obstacle marks the NavWorld dirty, as the carved area changes.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/nav/NavWorld.h"

namespace wm {

WM_REGISTER_COMPONENT(NavMeshObstacle)

namespace {

// Positive when the path o, a, b turns counter-clockwise, zero when the three lie on one line.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull of points in XZ, counter-clockwise.
std::vector<glm::vec2> Hull(std::vector<glm::vec2> p) {
    // The hull is built as two chains along x, which needs this order. Dropping turns of zero or
    // less also removes duplicates and points along an edge.
    std::sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<glm::vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Walks back for the other chain; t keeps it from popping points of the first.
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The last point repeats the first: a square leaves k at 5 and returns 4 points.
    h.resize(k > 1 ? k - 1 : k);
    return h;
}

}  // namespace

void NavMeshObstacle::Footprint(std::vector<glm::vec3>& outline, float& bottom, float& top) const {
    const glm::mat4 m = transform()->localToWorldMatrix();
    std::vector<glm::vec3> points;
    if (shape == NavMeshObstacleShape::Box) {
        const glm::vec3 half = glm::abs(size) * 0.5f;
        // The three bits of i pick the signs: 5 is +x, -y, +z.
        for (int i = 0; i < 8; ++i)
            points.push_back(glm::vec3(m * glm::vec4(center + glm::vec3((i & 1) ? half.x : -half.x,
                                                                         (i & 2) ? half.y : -half.y,
                                                                         (i & 4) ? half.z : -half.z),
                                                     1)));
    } else {
        // An upright cylinder around the capsule, as twelve sides.
        const glm::vec3 s = glm::abs(transform()->lossyScale());
        // The larger horizontal scale is taken, and rotation moves only the centre.
        const float r = std::abs(radius) * std::max(s.x, s.z);
        const float h = std::abs(height) * s.y * 0.5f;
        const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1));
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 6;
            // Two points per angle make 24; the hull merges each pair, as they share X and Z.
            for (float y : {-h, h}) points.push_back(c + glm::vec3(r * std::cos(a), y, r * std::sin(a)));
        }
    }
    bottom = top = points.front().y;
    std::vector<glm::vec2> flat;
    for (const auto& p : points) {
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
        flat.emplace_back(p.x, p.z);
    }
    outline.clear();
    for (const auto& q : Hull(flat)) outline.emplace_back(q.x, bottom, q.y);
}

void NavMeshObstacle::visit(FieldVisitor& v) {
    v.field("shape", shape);
    v.field("center", center);
    v.field("size", size);
    v.field("radius", radius);
    v.field("height", height);
    // Checked only when reading, where the number may match no shape.
    if (v.reading() && shape != NavMeshObstacleShape::Capsule && shape != NavMeshObstacleShape::Box)
        throw FieldError("field 'shape': must be 0 (capsule) or 1 (box)");
}

void NavMeshObstacle::EngineEnable() { NavWorld::Get().MarkDirty(); }
void NavMeshObstacle::EngineDisable() { NavWorld::Get().MarkDirty(); }

}  // namespace wm
