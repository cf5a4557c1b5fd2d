#pragma once
// The solid a collider stands for, in its object's local space before scale: a box, a
// sphere, a capsule, a cylinder, or one of the flat primitive meshes (the 10 x 10 plane
// lying in XZ and facing +Y, the 1 x 1 quad standing in XY and facing -Z). Physics builds
// its shapes from it, navigation its triangles.
//
// Texture coordinates of a point on a face run 0..1 across it. On the plane u follows +X
// and v follows +Z; on the quad u follows +X and v follows +Y. On a box face, seen from
// outside, v runs up (+Y for the side faces, +Z on top, -Z underneath) and u to the right.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"

namespace wm {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Plane, Quad };
    Kind kind = Kind::Box;
    glm::vec3 center{0};
    glm::vec3 size{1};    // box
    float radius = 0.5f;  // sphere, capsule, cylinder
    float height = 2;     // capsule, cylinder: full length along `axis`
    int axis = 1;         // 0 X, 1 Y, 2 Z
    bool convex = false;  // plane, quad: a thin solid rather than a one-sided face

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;

    // World-space box around the shape placed by `localToWorld` (scale included).
    Bounds WorldBounds(const glm::mat4& localToWorld) const;
    // Triangles in world space, three corners each; round shapes give their bounding box.
    void AppendTriangles(const glm::mat4& localToWorld, std::vector<glm::vec3>& out) const;
    // The texture coordinate of a point on the surface, given in local space; only flat
    // faces (boxes, planes, quads) have one.
    std::optional<glm::vec2> TextureCoord(const glm::vec3& localPoint) const;

    // The corners of the local box that holds the shape.
    void LocalBox(glm::vec3& min, glm::vec3& max) const;
};

}  // namespace wm
