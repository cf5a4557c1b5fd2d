#pragma once
// Triangle geometry: positions, normals, texture coordinates and indices. The primitive
// meshes are built here: a unit cube, a sphere of diameter 1, a cylinder and a capsule 2
// high and 1 across (each also in a coarser shape for far views), a 10 x 10 plane facing up
// and a unit quad facing -Z. Triangles wind clockwise seen from their front:
// cross(b - a, c - a) points out of the surface.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Bounds.h"

namespace wm {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> triangles;  // three indices a triangle

    Bounds bounds() const { return bounds_; }
    void RecalculateBounds();

    // One shared mesh per primitive, built on first use.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
    // A round primitive's mesh (sphere, capsule, cylinder) with half its slices and stacks, for
    // surfaces seen from far, and how far its surface strays from the fine one's at most along
    // each of the mesh's axes, in its units (a cylinder's only across its length); none for
    // other meshes.
    struct Coarser {
        std::shared_ptr<const Mesh> mesh;
        glm::vec3 error{0};
    };
    static std::optional<Coarser> CoarserOf(const Mesh& mesh);
    // "Cube", "Sphere", "Capsule", "Cylinder", "Plane" or "Quad".
    static std::optional<PrimitiveType> ParsePrimitive(std::string_view name);

private:
    Bounds bounds_;
};

// In a scene field, a mesh is the name of a primitive.
template <>
struct FieldCodec<std::shared_ptr<const Mesh>> {
    static Json Write(const std::shared_ptr<const Mesh>& mesh, FieldVisitor&);
    static void Read(const Json& j, std::shared_ptr<const Mesh>& mesh, FieldVisitor&);
};

}  // namespace wm
