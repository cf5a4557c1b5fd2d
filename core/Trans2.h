#pragma once
// A pose snapshot taken before a chore moves an object: world position, rotation, scale.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"

struct Trans2 {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 localScale{1};

    Trans2() = default;
    explicit Trans2(const wm::Transform& t)
        : position(t.position()), rotation(t.rotation()), localScale(t.localScale()) {}
    // The player's place and scale with the camera's look.
    Trans2(const wm::Transform& player, const wm::Transform& camera)
        : position(player.position()), rotation(camera.rotation()), localScale(player.localScale()) {}
};
