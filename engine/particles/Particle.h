#pragma once
// One live particle, in its system's simulation space (see ParticleSystem::MainModule).

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace wm {

struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    float startLifetime = 0;
    float remainingLifetime = 0;
    float startSize = 1;
    Color startColor;
};

}  // namespace wm
