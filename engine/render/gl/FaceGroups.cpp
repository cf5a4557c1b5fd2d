#include "engine/render/gl/FaceGroups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace wm {

namespace {

// How far off an axis a triangle may lean and still count as facing along it, as a share of
// its normal, and how far the eye must be behind its plane: rounding in the world-space corners
// must never leave out a triangle the rasteriser would draw.
constexpr float kLean = 1e-5f;
constexpr float kMargin = 1e-2f;
constexpr int kAny = 6;  // the run of triangles that face no axis

// 0..5 for +x, -x, +y, -y, +z, -z; kAny otherwise.
int Facing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 front = glm::cross(b - a, c - a);  // the world's winding: clockwise seen from the front
    const float length = glm::length(front);
    if (!(length > 0)) return kAny;
    for (int axis = 0; axis < 3; ++axis) {
        const float across = std::abs(front[(axis + 1) % 3]) + std::abs(front[(axis + 2) % 3]);
        if (across <= kLean * length) return axis * 2 + (front[axis] > 0 ? 0 : 1);
    }
    return kAny;
}

}  // namespace

FaceGroups FaceGroups::Sort(std::span<const glm::vec3> positions, std::vector<uint32_t>& indices) {
    std::array<std::vector<uint32_t>, kAny + 1> byFacing;
    std::array<float, kAny> limits;
    for (int f = 0; f < kAny; ++f) limits[f] = f % 2 == 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec3 &a = positions[indices[t]], &b = positions[indices[t + 1]], &c = positions[indices[t + 2]];
        const int f = Facing(a, b, c);
        byFacing[f].insert(byFacing[f].end(), {indices[t], indices[t + 1], indices[t + 2]});
        if (f == kAny) continue;
        const int axis = f / 2;
        // The front shows only to an eye beyond the plane; the nearest corner stands for it.
        if (f % 2 == 0)
            limits[f] = std::min({limits[f], a[axis], b[axis], c[axis]});
        else
            limits[f] = std::max({limits[f], a[axis], b[axis], c[axis]});
    }
    FaceGroups groups;
    indices.clear();
    for (int f = 0; f <= kAny; ++f) {
        if (byFacing[f].empty()) continue;
        Run run;
        run.first = static_cast<uint32_t>(indices.size());
        run.count = static_cast<uint32_t>(byFacing[f].size());
        if (f != kAny) {
            run.axis = f / 2;
            run.side = f % 2 == 0 ? 1.0f : -1.0f;
            run.limit = limits[f] - run.side * kMargin;
        }
        indices.insert(indices.end(), byFacing[f].begin(), byFacing[f].end());
        groups.runs_.push_back(run);
    }
    return groups;
}

}  // namespace wm
