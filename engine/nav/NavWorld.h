#pragma once
// Inside the navigation module only: the mesh of the loaded scenes, its query and the crowd
// that moves the agents. The mesh is (re)built lazily, the first time it is needed after a
// source or a carving obstacle came, went or moved.

#include <map>
#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/PathQueueWatch.h"

namespace wm {

class NavMeshAgent;
class NavMeshObstacle;

struct AgentSlot {
    NavMeshAgent* agent = nullptr;
    int index = -1;  // in the crowd; -1 while off the mesh
    bool placed = false;  // an attempt to put it on the mesh was made since the last build
    bool hasDestination = false, pending = false, hasPath = false;
    bool stopped = false, arrived = false;
    glm::vec3 destination{0};
    glm::vec3 written{0};  // the mesh position last given to the transform
};

class NavWorld {
public:
    static NavWorld& Get();
    static void Destroy();

    void MarkDirty() { dirty_ = true; }
    void Add(NavMeshAgent* agent);
    void Remove(NavMeshAgent* agent);
    // The mesh built and every agent placed: what each agent call starts with.
    AgentSlot* Ready(const NavMeshAgent* agent);
    void Update(float dt);

    bool SetDestination(AgentSlot& slot, const glm::vec3& target);
    void SetStopped(AgentSlot& slot, bool stopped);
    bool Warp(AgentSlot& slot, const glm::vec3& position);
    void ResetPath(AgentSlot& slot);
    const dtCrowdAgent* CrowdAgent(const AgentSlot& slot) const;
    std::vector<glm::vec3> Corners(const AgentSlot& slot) const;
    float Remaining(const AgentSlot& slot) const;

    NavWorld();
    ~NavWorld();

private:
    struct ObstacleState {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
    };

    void Rebuild();
    bool ObstaclesMoved() const;
    void Place(AgentSlot& slot);
    void Unplace(AgentSlot& slot);
    void RequestTarget(AgentSlot& slot);
    dtCrowdAgentParams Params(const AgentSlot& slot) const;
    void Follow(AgentSlot& slot, float dt);
    // Steps the crowd unless it has nothing to work on: no agent, and no path request left.
    void StepCrowd(float dt);
    bool AnyInCrowd() const;
    int Askers() const;

    NavMeshPtr mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    dtQueryFilter filter_;
    std::vector<std::unique_ptr<AgentSlot>> agents_;  // in the order they came
    std::map<const NavMeshAgent*, AgentSlot*> index_;
    std::map<const NavMeshObstacle*, ObstacleState> carved_;
    bool dirty_ = true;
    bool crowdUsed_ = false;  // an agent joined the crowd since it was made
    PathQueueWatch paths_;    // the crowd's path requests
};

}  // namespace wm
