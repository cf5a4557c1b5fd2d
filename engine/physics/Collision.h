#pragma once
// What a collision message tells each side about the other: the other collider, its rigid
// body, the points of contact and how hard they met.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

namespace wm {

class Collider;
class Rigidbody;

struct Collision {
    Ref<Collider> collider;     // the other collider
    Ref<Rigidbody> rigidbody;   // the body it belongs to, if any
    Ref<Transform> transform;   // that body's transform, else the collider's
    Ref<GameObject> gameObject;  // likewise
    std::vector<ContactPoint> contacts;  // none in an exit
    glm::vec3 relativeVelocity{0};  // the other's velocity minus this one's, just before they met
    glm::vec3 impulse{0};  // the push this side received in the last step; none yet on entering

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace wm
