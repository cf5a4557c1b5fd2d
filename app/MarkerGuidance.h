#pragma once
// Where the autoplayer heads in a level that makes nothing glow: the mini-map marker. The
// nearest usable object with an enabled collider near the marker, else the marker's spot to
// walk into (a trigger there notices the player).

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
    };

    // The goal the shown marker points at, seen from `from`; none while no marker shows.
    static std::optional<Goal> Find(const glm::vec3& from, const std::string& usableTag);
    // The level's own action buttons, tapped when they show.
    static const std::vector<std::string>& ActionLabels();
};

}  // namespace wm
