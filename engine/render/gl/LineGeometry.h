#pragma once
// A line renderer as triangles: a ribbon through its points that turns to face the eye,
// its width and colour running from start to end. Particles use the same coloured vertices.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/LineRenderer.h"

namespace wm {

struct ColoredVertex {
    glm::vec3 position;
    glm::vec4 color;
};

struct ColoredMesh {
    std::vector<ColoredVertex> vertices;
    std::vector<uint32_t> indices;  // three a triangle
};

class LineGeometry {
public:
    // Appends the ribbon of `line`, seen from `eye` (world space), to `out`.
    static void Append(const LineRenderer& line, const glm::vec3& eye, ColoredMesh& out);
};

}  // namespace wm
