#include "engine/nav/NavMesh.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshStatic.h"
#include "engine/nav/NavWorld.h"
#include "engine/core/FrameHooks.h"
#include "engine/time/Time.h"

namespace wm {

void NavMesh::Install() {
    // Scene files name these classes; touching them keeps their registration linked in.
    NavMeshStatic::StaticType();
    NavMeshObstacle::StaticType();
    NavMeshAgent::StaticType();
    FrameHooks::Add(FramePhase::Animators, [] { NavWorld::Get().Update(Time::deltaTime()); });
}

void NavMesh::Reset() { NavWorld::Destroy(); }

void NavMesh::SetCacheFolder(std::string folder) { NavMeshCache::SetFolder(std::move(folder)); }

}  // namespace wm
