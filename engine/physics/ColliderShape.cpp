/*
 * Turns a shape description into boxes, triangles and texture coordinates. LocalBox is the base of
 * the first two: its corners are passed through the caller's matrix, which is where rotation and
 * scale come in. TextureCoord stays in local space and needs no matrix.
 */
#include "engine/physics/ColliderShape.h"

#include <array>
#include <cmath>

namespace wm {

namespace {

constexpr float kPlaneHalf = 5.0f;
constexpr float kQuadHalf = 0.5f;

glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1)); }

// Quad corners in order around the face.
void AppendQuad(const std::array<glm::vec3, 4>& c, std::vector<glm::vec3>& out) {
    // Two triangles share the diagonal from c[0] to c[2] and keep the winding of the corners, so
    // both face the same way.
    out.insert(out.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
}

}  // namespace

void ColliderShape::LocalBox(glm::vec3& min, glm::vec3& max) const {
    glm::vec3 half(0);
    switch (kind) {
        case Kind::Box: half = glm::abs(size) * 0.5f; break;
        case Kind::Sphere: half = glm::vec3(std::abs(radius)); break;
        case Kind::Capsule:
        case Kind::Cylinder: {
            half = glm::vec3(std::abs(radius));
            const float along = std::abs(height) * 0.5f;
            // A capsule is at least as long as its two round ends: radius 0.5 and height 0.6 give
            // 0.3 along the axis, raised to 0.5, while a cylinder keeps 0.3.
            half[axis] = kind == Kind::Capsule ? std::max(along, std::abs(radius)) : along;
            break;
        }
        case Kind::Plane: half = {kPlaneHalf, 0, kPlaneHalf}; break;
        case Kind::Quad: half = {kQuadHalf, kQuadHalf, 0}; break;
    }
    min = center - half;
    max = center + half;
}

Bounds ColliderShape::WorldBounds(const glm::mat4& localToWorld) const {
    glm::vec3 lo, hi;
    LocalBox(lo, hi);
    Bounds b{Apply(localToWorld, lo), glm::vec3(0)};
    // Bits 0, 1 and 2 of i pick the high x, y and z, so 5 is (hi.x, lo.y, hi.z). Corner 0 already
    // seeds the box; the other seven are needed because under rotation any corner can be the
    // extreme one.
    for (int i = 1; i < 8; ++i)
        b.Encapsulate(Apply(localToWorld, {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return b;
}

void ColliderShape::AppendTriangles(const glm::mat4& m, std::vector<glm::vec3>& out) const {
    glm::vec3 lo, hi;
    LocalBox(lo, hi);
    if (kind == Kind::Plane || kind == Kind::Quad) {
        // Wound so that the face's normal is its front: +Y for the plane, -Z for the quad.
        if (kind == Kind::Plane)
            AppendQuad({Apply(m, {lo.x, 0, lo.z}), Apply(m, {lo.x, 0, hi.z}), Apply(m, {hi.x, 0, hi.z}),
                        Apply(m, {hi.x, 0, lo.z})},
                       out);
        else
            AppendQuad({Apply(m, {lo.x, lo.y, 0}), Apply(m, {lo.x, hi.y, 0}), Apply(m, {hi.x, hi.y, 0}),
                        Apply(m, {hi.x, lo.y, 0})},
                       out);
        return;
    }
    auto corner = [&](int i) {
        return Apply(m, {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    };
    // Six faces of the box, each wound outwards.
    static constexpr int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) AppendQuad({corner(f[0]), corner(f[1]), corner(f[2]), corner(f[3])}, out);
}

std::optional<glm::vec2> ColliderShape::TextureCoord(const glm::vec3& p) const {
    const glm::vec3 q = p - center;
    switch (kind) {
        case Kind::Plane: return glm::vec2(q.x / (2 * kPlaneHalf) + 0.5f, q.z / (2 * kPlaneHalf) + 0.5f);
        case Kind::Quad: return glm::vec2(q.x / (2 * kQuadHalf) + 0.5f, q.y / (2 * kQuadHalf) + 0.5f);
        case Kind::Box: break;
        default: return std::nullopt;
    }
    // Which face: the axis on which the point lies furthest out, relative to the size.
    glm::vec3 n(0);
    // Dividing by the size puts every face at 0.5 from the middle, so long and short sides compare
    // fairly. With size (4, 1, 1), q = (1, 0.5, 0) becomes (0.25, 0.5, 0): the top face wins
    // although x is larger, and the result is (0.75, 0.5). An axis of zero size counts as 0
    // instead of dividing by it.
    for (int i = 0; i < 3; ++i) n[i] = size[i] != 0 ? q[i] / size[i] : 0;
    int face = 0;
    // The comparison is strict, so a point on an edge between two faces goes to the lower axis.
    for (int i = 1; i < 3; ++i)
        if (std::abs(n[i]) > std::abs(n[face])) face = i;
    const bool positive = n[face] >= 0;
    switch (face) {
        case 0: return glm::vec2(0.5f + (positive ? n.z : -n.z), 0.5f + n.y);
        case 1: return glm::vec2(0.5f + n.x, 0.5f + (positive ? n.z : -n.z));
        default: return glm::vec2(0.5f + (positive ? -n.x : n.x), 0.5f + n.y);
    }
}

}  // namespace wm
