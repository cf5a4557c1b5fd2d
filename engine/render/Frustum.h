#pragma once
// The six planes that bound what a camera sees, taken from its view-projection matrix.
// A world box wholly outside one of them cannot show, so it need not be drawn.

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"

namespace wm {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the box lies wholly outside the view; a box that crosses it may show.
    bool MayShow(const Bounds& box) const;

private:
    std::array<glm::vec4, 6> planes_;  // a point p is inside where dot(plane, (p, 1)) >= 0
};

}  // namespace wm
