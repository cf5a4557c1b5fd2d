#pragma once
// A box or upright capsule that carves its footprint, widened by the agents' radius, out of
// the navigation mesh, so that agents walk around it. Enabling, disabling or moving it by
// more than a tenth of a metre carves the mesh again.

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace wm {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle final : public Behaviour {
    WM_COMPONENT(NavMeshObstacle, Behaviour)
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Capsule;
    glm::vec3 center{0};
    glm::vec3 size{1};  // box
    float radius = 0.5f;  // capsule
    float height = 2;     // capsule

    // The carved footprint in world space (a convex outline in XZ) and its height range.
    void Footprint(std::vector<glm::vec3>& outline, float& bottom, float& top) const;

    void visit(FieldVisitor& v) override;

protected:
    void EngineEnable() override;
    void EngineDisable() override;
};

}  // namespace wm
