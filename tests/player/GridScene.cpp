/*
 * Puts tagged box colliders into the world and builds a Grid over them. Floors and obstacles must
 * exist before MakeGrid is called, because the grid reads them when it awakes. MakeGrid holds that
 * back until the settings are in place, so the grid it returns is already built.
 */
#include "player/GridScene.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace wm::test {

GameObject* Slab(const glm::vec3& centre, const glm::vec2& size, const char* tag, float height) {
    GameObject* o = GameObject::Create(tag);
    o->SetTag(tag);
    // The bottom stays 0.1 below the centre given: a 0.1 floor has its top at 0, a 1.0 obstacle at
    // 0.9.
    o->transform()->SetPosition(centre + glm::vec3(0, height / 2 - 0.1f, 0));
    o->AddComponent<BoxCollider>()->size = {size.x, height, size.y};
    return o;
}

GameObject* Floor(const glm::vec3& centre, const glm::vec2& size) {
    return Slab(centre, size, "A*Walkable");
}

GameObject* Obstacle(const glm::vec3& centre, const glm::vec2& size) {
    return Slab(centre, size, "A*Unwalkable", 1.0f);
}

Grid* MakeGrid(const GridSettings& s) {
    World::HoldAwake();
    Grid* grid = GameObject::Create("Grid")->AddComponent<Grid>();
    grid->gridSize = s.size;
    grid->gridCenter = s.centre;
    grid->nodeRadius = s.nodeRadius;
    grid->blurPenaltyIterations = s.blur;
    grid->obstacleProximityPenalty = s.obstaclePenalty;
    World::ReleaseAwake();
    return grid;
}

}  // namespace wm::test
