#pragma once
// A particle system's live particles as quads that face the camera, each of its size and
// colour at birth.

#include <glm/glm.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/gl/LineGeometry.h"

namespace wm {

class ParticleGeometry {
public:
    // `right` and `up` are the camera's world axes; quads are appended to `out`.
    static void Append(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up, ColoredMesh& out);
};

}  // namespace wm
