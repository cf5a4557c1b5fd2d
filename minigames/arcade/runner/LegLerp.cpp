/*
 * Advances a stored fraction and blends two points by it.
 */
#include "minigames/arcade/runner/LegLerp.h"

#include <algorithm>

namespace RunnerGame {

glm::vec3 LegLerp::Step(const glm::vec3& from, const glm::vec3& to, float dt, float speed, float duration) {
    // `duration` must not be zero; with speed 1 and duration 3, a 0.3 s frame adds 0.1.
    i_ += dt * speed / duration;
    // The clamp makes a leg end exactly at `to` though `i_` may pass 1.
    return from + (to - from) * std::clamp(i_, 0.0f, 1.0f);
}

}  // namespace RunnerGame
