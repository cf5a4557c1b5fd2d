#include "engine/render/Frustum.h"

namespace wm {

Frustum::Frustum(const glm::mat4& m) {
    // Clip space keeps -w <= x, y, z <= w: each bound is a plane made of two rows of the matrix.
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<size_t>(axis * 2)] = w + row(axis);
        planes_[static_cast<size_t>(axis * 2 + 1)] = w - row(axis);
    }
}

bool Frustum::MayShow(const Bounds& box) const {
    for (const glm::vec4& plane : planes_) {
        const glm::vec3 normal(plane);
        // The corner of the box furthest along the plane's normal decides.
        const float reach = glm::dot(glm::abs(normal), box.extents);
        if (glm::dot(normal, box.center) + plane.w + reach < 0) return false;
    }
    return true;
}

}  // namespace wm
