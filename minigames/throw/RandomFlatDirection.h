#pragma once
// A random unit direction in the x-y plane, as the throw game's bursts push their pieces:
// a point of the unit square normalised, zero when it is too short to give a direction.

#include <glm/glm.hpp>

#include "engine/core/Random.h"

namespace ThrowGame {

inline glm::vec3 RandomFlatDirection() {
    const glm::vec2 p{wm::Random::Range(-1.0f, 1.0f), wm::Random::Range(-1.0f, 1.0f)};
    const float length = glm::length(p);
    return length < 0.00001f ? glm::vec3(0) : glm::vec3(p / length, 0);
}

}  // namespace ThrowGame
