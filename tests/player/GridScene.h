#pragma once
// Floors and obstacles for the path finder's tests, and a grid built over them with
// chosen settings.

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "player/Grid.h"

namespace wm::test {

// A thin box whose top is at y 0 (or a taller one standing on it), tagged for the grid.
inline GameObject* Slab(const glm::vec3& centre, const glm::vec2& size, const char* tag, float height = 0.1f) {
    GameObject* o = GameObject::Create(tag);
    o->SetTag(tag);
    o->transform()->SetPosition(centre + glm::vec3(0, height / 2 - 0.1f, 0));
    o->AddComponent<BoxCollider>()->size = {size.x, height, size.y};
    return o;
}

inline GameObject* Floor(const glm::vec3& centre, const glm::vec2& size) {
    return Slab(centre, size, "A*Walkable");
}

inline GameObject* Obstacle(const glm::vec3& centre, const glm::vec2& size) {
    return Slab(centre, size, "A*Unwalkable", 1.0f);
}

struct GridSettings {
    glm::vec2 size{14, 10};
    glm::vec3 centre{1.5f, 0, 0};
    float nodeRadius = 0.1f;
    int blur = 5;
};

// A grid whose settings are set before it builds itself, as a scene file would.
inline Grid* MakeGrid(const GridSettings& s = {}) {
    World::HoldAwake();
    Grid* grid = GameObject::Create("Grid")->AddComponent<Grid>();
    grid->gridSize = s.size;
    grid->gridCenter = s.centre;
    grid->nodeRadius = s.nodeRadius;
    grid->blurPenaltyIterations = s.blur;
    World::ReleaseAwake();
    return grid;
}

}  // namespace wm::test
