#pragma once
// One hit of a ray or sphere cast.

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace wm {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;  // along the cast, from its origin
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's rigid body, if any
    // Where on the face the point lies, 0..1 each way, on planes, quads and boxes
    // (see ColliderShape); zero elsewhere.
    glm::vec2 textureCoord{0};

    // The rigid body's transform when there is one, else the collider's.
    Transform* transform() const;
};

}  // namespace wm
