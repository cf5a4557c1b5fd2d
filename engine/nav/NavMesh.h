#pragma once
// Navigation as a whole: the mesh is built from the NavMeshStatic objects of the loaded
// scenes, with NavMeshObstacle footprints carved out, the first time an agent needs it
// after a scene load; NavMeshAgent components walk it, moved once a frame after Update.

#include <string>

namespace wm {

class NavMesh {
public:
    // Plugs navigation into the frame (Runtime::Init) and back to its start (Runtime::ResetAll).
    static void Install();
    static void Reset();
    // Built meshes are kept in `folder` across starts; empty, the default: they are not.
    static void SetCacheFolder(std::string folder);
};

}  // namespace wm
