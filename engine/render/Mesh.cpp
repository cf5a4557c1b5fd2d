/*
 * Builds the primitive meshes in code and hands out one shared copy of each. The shape functions
 * feed vertices and faces to a Builder, whose Triangle settles the winding from the normals, so
 * corners may be listed in either direction round; Done computes the bounds and freezes the
 * result. Mesh::Primitive keeps the fine meshes, and CoarserOf recognises them by address to find
 * a coarse counterpart. In scene data a mesh travels as its name, which Read turns back into the
 * shared object.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <tuple>

namespace wm {

namespace {

// Round primitives: slices around, stacks pole to pole.
struct Rounding {
    int slices, stacks;
};
// Both fine numbers are whole multiples of the coarse ones, which the error bound in CoarserOf
// relies on, and both stack counts are even so that Capsule can split at the equator.
constexpr Rounding kFine{16, 12};
constexpr Rounding kCoarse{8, 6};

class Builder {
public:
    explicit Builder(std::string name, Rounding rounding = kFine) : slices_(rounding.slices) {
        mesh_.name = std::move(name);
    }

    // The arrays grow together, so one index serves position, normal and texture coordinate. The
    // normal may have any length but zero, since it is normalized here.
    uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        mesh_.vertices.push_back(p);
        mesh_.normals.push_back(glm::normalize(n));
        mesh_.uv.push_back(uv);
        return static_cast<uint32_t>(mesh_.vertices.size() - 1);
    }

    // Winds the triangle so that it faces the way its normals point; drops slivers.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = mesh_.vertices;
        const glm::vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
        // The cross product's length is twice the area. At a sphere's pole a whole ring falls on
        // one point, so one triangle of each quad there has no area and ends here.
        if (glm::length(face) < 1e-7f) return;
        const glm::vec3 normal = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        if (glm::dot(face, normal) < 0) std::swap(b, c);
        mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c});
    }

    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {  // corners in order round the edge
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A band of rings, each slices + 1 vertices (the seam repeats for the texture).
    void Rings(const std::vector<std::pair<float, float>>& heightsAndPhis, float radius, bool sphereNormals) {
        const uint32_t first = static_cast<uint32_t>(mesh_.vertices.size());
        for (size_t r = 0; r < heightsAndPhis.size(); ++r) {
            const auto [y, phi] = heightsAndPhis[r];
            for (int s = 0; s <= slices_; ++s) {
                const float theta = 2 * std::numbers::pi_v<float> * s / slices_;
                const glm::vec3 around(std::cos(theta), 0, std::sin(theta));
                const float ring = sphereNormals ? std::sin(phi) : 1.0f;
                const glm::vec3 normal =
                    sphereNormals ? around * std::sin(phi) + glm::vec3(0, std::cos(phi), 0) : around;
                // The first ring gets v = 1 and the last v = 0, so at least two rings are needed:
                // one alone would divide by zero.
                const float v = 1.0f - static_cast<float>(r) / static_cast<float>(heightsAndPhis.size() - 1);
                Vertex(around * radius * ring + glm::vec3(0, y, 0), normal, {static_cast<float>(s) / slices_, v});
            }
        }
        const auto row = static_cast<uint32_t>(slices_ + 1);
        for (uint32_t r = 0; r + 1 < heightsAndPhis.size(); ++r)
            for (uint32_t s = 0; s + 1 < row; ++s) {
                // A row is slices + 1 vertices: with 16 slices and first = 0, the quad at a = 0
                // joins 0, 1, 18 and 17.
                const uint32_t a = first + r * row + s;
                Quad(a, a + 1, a + row + 1, a + row);
            }
    }

    // Makes its own rim vertices instead of reusing those of the side wall, whose normals point
    // outwards; sharing them would shade the edge as if it were round.
    void Disc(float y, float radius, const glm::vec3& normal) {
        const uint32_t centre = Vertex({0, y, 0}, normal, {0.5f, 0.5f});
        for (int s = 0; s <= slices_; ++s) {
            const float theta = 2 * std::numbers::pi_v<float> * s / slices_;
            Vertex({std::cos(theta) * radius, y, std::sin(theta) * radius}, normal,
                   {0.5f + std::cos(theta) * 0.5f, 0.5f + std::sin(theta) * 0.5f});
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(slices_); ++s) Triangle(centre, centre + 1 + s, centre + 2 + s);
    }

    // Moves the mesh out, so it must be the last call on a builder. The bounds come first because
    // the mesh is const afterwards.
    std::shared_ptr<const Mesh> Done() {
        mesh_.RecalculateBounds();
        return std::make_shared<const Mesh>(std::move(mesh_));
    }

private:
    Mesh mesh_;
    int slices_;
};

std::shared_ptr<const Mesh> Cube() {
    Builder b("Cube");
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            // Taking the next two axes in turn keeps cross(u, v) along the positive axis; on the
            // negative face n flips alone, and Triangle swaps the winding. Each face has four
            // vertices of its own, 24 in all, so that its normals stay flat.
            const glm::vec3 n = axes[axis] * sign, u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            uint32_t corner[4];
            const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < 4; ++i) {
                const glm::vec3 p = (n + u * (uv[i].x * 2 - 1) + v * (uv[i].y * 2 - 1)) * 0.5f;
                corner[i] = b.Vertex(p, n, uv[i]);
            }
            b.Quad(corner[0], corner[1], corner[2], corner[3]);
        }
    return b.Done();
}

// Both ends are included, so 0 to 12 gives 13 rings. phi runs from the top pole (0) to the bottom
// one (pi), and offset shifts only the height.
std::vector<std::pair<float, float>> Latitudes(int from, int to, int stacks, float offset) {
    std::vector<std::pair<float, float>> rings;
    for (int i = from; i <= to; ++i) {
        const float phi = std::numbers::pi_v<float> * i / stacks;
        rings.emplace_back(std::cos(phi) * 0.5f + offset, phi);
    }
    return rings;
}

std::shared_ptr<const Mesh> Sphere(Rounding rounding) {
    Builder b("Sphere", rounding);
    b.Rings(Latitudes(0, rounding.stacks, rounding.stacks, 0), 0.5f, true);
    return b.Done();
}

std::shared_ptr<const Mesh> Capsule(Rounding rounding) {
    Builder b("Capsule", rounding);
    // The equator comes in both halves, at y = 0.5 and y = -0.5, and the band between those two
    // rings is the straight wall. With 12 stacks that makes 7 + 7 rings.
    const int half = rounding.stacks / 2;
    auto rings = Latitudes(0, half, rounding.stacks, 0.5f);
    const auto lower = Latitudes(half, rounding.stacks, rounding.stacks, -0.5f);
    rings.insert(rings.end(), lower.begin(), lower.end());
    b.Rings(rings, 0.5f, true);
    return b.Done();
}

std::shared_ptr<const Mesh> Cylinder(Rounding rounding) {
    Builder b("Cylinder", rounding);
    const float half = std::numbers::pi_v<float> / 2;
    b.Rings({{1.0f, half}, {-1.0f, half}}, 0.5f, false);
    b.Disc(1, 0.5f, {0, 1, 0});
    b.Disc(-1, 0.5f, {0, -1, 0});
    return b.Done();
}

std::shared_ptr<const Mesh> Plane() {
    Builder b("Plane");
    constexpr int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Vertex({x - cells / 2.0f, 0, z - cells / 2.0f}, {0, 1, 0},
                     {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    for (uint32_t z = 0; z < cells; ++z)
        for (uint32_t x = 0; x < cells; ++x) {
            // A row holds 11 vertices, so a + 11 is the neighbour in z and a + 12 the corner
            // diagonally across.
            const uint32_t a = z * (cells + 1) + x;
            b.Quad(a, a + 1, a + cells + 2, a + cells + 1);
        }
    return b.Done();
}

std::shared_ptr<const Mesh> Quad() {
    Builder b("Quad");
    const glm::vec3 n(0, 0, -1);
    const uint32_t a = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0}), c = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
    const uint32_t d = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1}), e = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    b.Quad(a, c, d, e);
    return b.Done();
}

}  // namespace

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex instead of zero keeps the origin out of the box when the mesh
    // lies elsewhere.
    glm::vec3 lo = vertices.front(), hi = vertices.front();
    for (const auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Indexed by the enum's value, so a new primitive needs a larger array as well as a case
    // below.
    static std::array<std::shared_ptr<const Mesh>, 6> built;
    auto& mesh = built[static_cast<size_t>(type)];
    if (mesh) return mesh;
    switch (type) {
        case PrimitiveType::Sphere: mesh = Sphere(kFine); break;
        case PrimitiveType::Capsule: mesh = Capsule(kFine); break;
        case PrimitiveType::Cylinder: mesh = Cylinder(kFine); break;
        case PrimitiveType::Cube: mesh = Cube(); break;
        case PrimitiveType::Plane: mesh = Plane(); break;
        case PrimitiveType::Quad: mesh = Quad(); break;
    }
    return mesh;
}

std::optional<Mesh::Coarser> Mesh::CoarserOf(const Mesh& mesh) {
    // The coarse corners are among the fine ones, so its faces lie between the fine surface and
    // the axis: at most as far in as a coarse face's middle, round the slices (and the stacks).
    constexpr float pi = std::numbers::pi_v<float>;
    // Half of one of 8 slices is 22.5 degrees, giving about 0.038; with half a stack, 15 degrees,
    // as well, round comes to about 0.054.
    static const float across = 0.5f * (1 - std::cos(pi / kCoarse.slices));
    static const float round = 0.5f * (1 - std::cos(pi / kCoarse.slices) * std::cos(pi / (2 * kCoarse.stacks)));
    using Build = std::shared_ptr<const Mesh> (*)(Rounding);
    static const std::tuple<PrimitiveType, Build, glm::vec3> kinds[] = {
        {PrimitiveType::Sphere, Sphere, glm::vec3(round)},
        {PrimitiveType::Capsule, Capsule, glm::vec3(round)},
        {PrimitiveType::Cylinder, Cylinder, glm::vec3(across, 0, across)}};
    static std::array<std::shared_ptr<const Mesh>, std::size(kinds)> built;
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const auto& [type, build, error] = kinds[i];
        // Compares addresses, so a copy of a primitive, or a mesh that is already coarse, gets
        // nothing whatever its name.
        if (&mesh != Primitive(type).get()) continue;
        if (!built[i]) built[i] = build(kCoarse);
        return Coarser{built[i], error};
    }
    return std::nullopt;
}

std::optional<PrimitiveType> Mesh::ParsePrimitive(std::string_view name) {
    static const std::pair<const char*, PrimitiveType> names[] = {
        {"Sphere", PrimitiveType::Sphere}, {"Capsule", PrimitiveType::Capsule}, {"Cylinder", PrimitiveType::Cylinder},
        {"Cube", PrimitiveType::Cube},     {"Plane", PrimitiveType::Plane},     {"Quad", PrimitiveType::Quad}};
    for (const auto& [text, type] : names)
        if (name == text) return type;
    return std::nullopt;
}

Json FieldCodec<std::shared_ptr<const Mesh>>::Write(const std::shared_ptr<const Mesh>& mesh, FieldVisitor&) {
    return mesh ? Json(mesh->name) : Json(nullptr);
}

// An unknown name or a value that is not a string throws before mesh is assigned, leaving the
// field as it was.
void FieldCodec<std::shared_ptr<const Mesh>>::Read(const Json& j, std::shared_ptr<const Mesh>& mesh, FieldVisitor&) {
    if (j.is_null()) {
        mesh = nullptr;
        return;
    }
    const auto type = j.is_string() ? Mesh::ParsePrimitive(j.get<std::string>()) : std::nullopt;
    if (!type) throw FieldError("a mesh is one of Cube, Sphere, Capsule, Cylinder, Plane, Quad");
    mesh = Mesh::Primitive(*type);
}

}  // namespace wm
