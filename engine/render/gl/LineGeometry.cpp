/*
 * Appends a line's ribbon to a mesh that may already hold other geometry. The points are brought
 * to world space, measured along their length, and each is widened into two vertices on either
 * side. Neighbouring pairs are then joined by two triangles. Fewer than two points add nothing.
 */
#include "engine/render/gl/LineGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace wm {

namespace {

glm::vec4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

std::vector<glm::vec3> WorldPoints(const LineRenderer& line) {
    std::vector<glm::vec3> points = line.GetPositions();
    if (!line.useWorldSpace) {
        const glm::mat4 m = line.transform()->localToWorldMatrix();
        for (auto& p : points) p = glm::vec3(m * glm::vec4(p, 1));
    }
    // A loop is closed by repeating the first point, which needs at least three points to enclose
    // anything.
    if (line.loop && points.size() > 2) points.push_back(points.front());
    return points;
}

// Across the ribbon at a point: square to its direction and to the eye.
glm::vec3 Side(const glm::vec3& along, const glm::vec3& toEye) {
    // The cross product vanishes when the line runs straight at the eye or neighbouring points
    // coincide. The fallbacks keep normalize from dividing by zero; the last one is a fixed axis
    // that cannot fail.
    glm::vec3 side = glm::cross(along, toEye);
    if (glm::dot(side, side) < 1e-12f) side = glm::cross(along, glm::vec3(0, 1, 0));
    if (glm::dot(side, side) < 1e-12f) side = glm::vec3(1, 0, 0);
    return glm::normalize(side);
}

}  // namespace

void LineGeometry::Append(const LineRenderer& line, const glm::vec3& eye, ColoredMesh& out) {
    const std::vector<glm::vec3> points = WorldPoints(line);
    if (points.size() < 2) return;

    std::vector<float> along(points.size(), 0);  // length from the start
    for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    // When the points all coincide the length is 0; dividing by 1 instead keeps t at 0.
    const float total = along.back() > 0 ? along.back() : 1;

    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // An inner point takes its direction from both neighbours, so the two segments that meet
        // there share one pair of vertices and leave no gap. An end point uses its single
        // neighbour.
        const glm::vec3 prev = points[i > 0 ? i - 1 : i];
        const glm::vec3 next = points[i + 1 < points.size() ? i + 1 : i];
        // Progress goes by length, not by index: points at 0, 1 and 4 get t = 0, 0.25 and 1. With
        // widths 2 to 4 and a multiplier of 1, the middle one has half = 1.25.
        const float t = along[i] / total;
        const float half = 0.5f * line.widthMultiplier * (line.startWidth + (line.endWidth - line.startWidth) * t);
        const glm::vec3 side = Side(next - prev, eye - points[i]) * half;
        const glm::vec4 color = ToVec(Color::Lerp(line.startColor, line.endColor, t));
        out.vertices.push_back({points[i] - side, color});
        out.vertices.push_back({points[i] + side, color});
    }
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        // Vertices a and a + 1 belong to this point, a + 2 and a + 3 to the next. Three points
        // make 6 vertices and 12 indices.
        const uint32_t a = base + 2 * i;
        out.indices.insert(out.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
}

}  // namespace wm
