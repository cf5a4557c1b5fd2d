#pragma once
// A character that walks the navigation mesh: it is given a destination, finds a path
// (pathPending until it has one), accelerates along it at up to `speed`, turns to face its
// way at `angularSpeed` degrees a second, and stops once its remaining distance is within
// `stoppingDistance` (on the spot, when that is 0), where its velocity falls to exactly
// zero. Agents steer around each other. Its transform follows it every frame, after Update;
// a transform moved by the game moves the agent there.
//
// Disabling the agent takes it off the mesh and forgets its path, its destination and any
// stop; enabled again, it starts afresh where its transform stands.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace wm {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

class NavMeshAgent final : public Behaviour {
    WM_COMPONENT(NavMeshAgent, Behaviour)
public:
    float speed = 3.5f;          // m/s
    float angularSpeed = 120;    // degrees/s
    float acceleration = 8;      // m/s²
    float stoppingDistance = 0;  // m
    float radius = 0.5f;
    float height = 2;
    float baseOffset = 0;  // the transform stands this high above the mesh
    bool updatePosition = true;
    bool updateRotation = true;

    // False, with an error logged, when the agent is not on the mesh; false when no mesh
    // lies near the target. Otherwise it heads for the nearest point of the mesh.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const;
    bool isStopped() const;
    void SetIsStopped(bool stopped);
    // Puts the agent at a point of the mesh, dropping its path; false when none is near.
    bool Warp(const glm::vec3& position);
    void ResetPath();

    bool isOnNavMesh() const;
    bool pathPending() const;
    bool hasPath() const;
    // Along the path that is left; infinite while the path is pending, 0 without one.
    float remainingDistance() const;
    glm::vec3 velocity() const;
    // The corners of the path from the agent to its end.
    std::vector<glm::vec3> pathCorners() const;
    NavMeshPathStatus pathStatus() const;

    void visit(FieldVisitor& v) override;

protected:
    void EngineEnable() override;
    void EngineDisable() override;
};

}  // namespace wm
