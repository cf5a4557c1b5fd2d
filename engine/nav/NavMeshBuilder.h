#pragma once
// Inside the navigation module only: turns triangles and carved footprints into a Detour
// navigation mesh with Recast, sized for agents half a metre round and two metres tall
// that step up to 0.4 m and walk slopes of up to 45 degrees. A mesh once built is kept in
// NavMeshCache under the hash of everything the build read, and taken from there next time.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;

namespace wm {

struct NavGeometry {
    std::vector<glm::vec3> corners;  // three per triangle
    std::vector<bool> walkable;      // one per triangle; false: solid that only blocks
    struct Carve {
        std::vector<glm::vec3> outline;  // convex, in XZ
        float bottom, top;
    };
    std::vector<Carve> carves;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

class NavMeshBuilder {
public:
    static constexpr float kAgentRadius = 0.5f;
    static constexpr float kAgentHeight = 2.0f;
    static constexpr float kAgentClimb = 0.4f;
    static constexpr float kMaxSlope = 45.0f;

    // Null when nothing in the geometry is walkable.
    static NavMeshPtr Build(const NavGeometry& geometry);
    // The hash of what Build reads: the triangles, their areas, the carves, the settings and
    // the layout of Detour's data. Equal keys build equal meshes.
    static uint64_t Key(const NavGeometry& geometry);
};

}  // namespace wm
