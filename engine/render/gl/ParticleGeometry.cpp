/*
 * Appends one quad per particle to a shared coloured mesh. The caller's right and up axes span the
 * quads, so they face the camera whatever the system's rotation, which moves only the centres.
 */
#include "engine/render/gl/ParticleGeometry.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace wm {

void ParticleGeometry::Append(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up,
                              ColoredMesh& out) {
    const bool local = system.main.simulationSpace == ParticleSystem::SimulationSpace::Local;
    // Local particles follow the system's position and rotation, not its scale.
    const Transform* t = system.transform();
    // Particles simulated in world space already have world positions, hence the identity.
    const glm::mat4 toWorld = local ? glm::translate(glm::mat4(1), t->position()) * glm::mat4_cast(t->rotation()) : glm::mat4(1);
    for (const Particle& p : system.particles()) {
        const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(p.position, 1));
        const glm::vec3 r = right * (p.startSize * 0.5f), u = up * (p.startSize * 0.5f);
        const glm::vec4 color{p.startColor.r, p.startColor.g, p.startColor.b, p.startColor.a};
        const auto base = static_cast<uint32_t>(out.vertices.size());
        // Corners go round from lower left by way of upper left. With 8 vertices already present,
        // the indices are 8, 9, 10 and 8, 10, 11.
        out.vertices.push_back({centre - r - u, color});
        out.vertices.push_back({centre - r + u, color});
        out.vertices.push_back({centre + r + u, color});
        out.vertices.push_back({centre + r - u, color});
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace wm
