#pragma once
// A half line: an origin and a unit direction.

#include <glm/glm.hpp>

namespace wm {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace wm
