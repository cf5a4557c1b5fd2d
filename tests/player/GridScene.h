#pragma once
// Floors and obstacles for the path finder's tests, and a grid built over them with
// chosen settings. Defined apart, so that tests may also include render headers.

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "player/Grid.h"

namespace wm::test {

// A thin box whose top is at y 0 (or a taller one standing on it), tagged for the grid.
GameObject* Slab(const glm::vec3& centre, const glm::vec2& size, const char* tag,
                 float height = 0.1f);
GameObject* Floor(const glm::vec3& centre, const glm::vec2& size);
GameObject* Obstacle(const glm::vec3& centre, const glm::vec2& size);

struct GridSettings {
    glm::vec2 size{14, 10};
    glm::vec3 centre{1.5f, 0, 0};
    float nodeRadius = 0.1f;
    int blur = 5;
    int obstaclePenalty = 30;
};

// A grid whose settings are set before it builds itself, as a scene file would.
Grid* MakeGrid(const GridSettings& s = {});

}  // namespace wm::test
