#pragma once
// Where the autoplayer heads in a level that makes nothing glow: the mini-map marker (the
// mini-map kit's, or the house's target), else the end of the house's shown footstep path. The
// usable object with an enabled collider nearest that point, else the point as a spot to walk
// into (a trigger there notices the player).

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"

namespace wm {

class GameObject;

class MarkerGuidance {
public:
    static constexpr float kNear = 3;  // metres around the marker that count as at it

    struct Goal {
        GameObject* object = nullptr;  // the usable object, or the marker for a spot
        GameObject* usable = nullptr;  // null for a spot to walk into
        Bounds box;
        glm::vec3 guide{0};  // the marker's or the path end's point
    };

    // The goal the shown marker points at, seen from `from`: within `near` metres of it, passing
    // over the objects `tried` already; none while no marker shows.
    static std::optional<Goal> Find(const glm::vec3& from, const std::string& usableTag,
                                    const std::vector<GameObject*>& tried = {}, float near = kNear);
    // The level's own action buttons, tapped when they show.
    static const std::vector<std::string>& ActionLabels();
};

}  // namespace wm
