#pragma once
// One point where two colliders touch, as one side of the pair sees it.

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace wm {

class Collider;

struct ContactPoint {
    glm::vec3 point{0};
    glm::vec3 normal{0};  // from the other collider towards this one
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
    float separation = 0;  // negative while they overlap
};

}  // namespace wm
