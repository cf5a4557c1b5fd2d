#include "engine/render/Mesh.h"

#include <array>
#include <numbers>

namespace wm {

namespace {

constexpr int kSlices = 16;  // around
constexpr int kStacks = 12;  // pole to pole

class Builder {
public:
    explicit Builder(std::string name) { mesh_.name = std::move(name); }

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
        if (glm::length(face) < 1e-7f) return;
        const glm::vec3 normal = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        if (glm::dot(face, normal) < 0) std::swap(b, c);
        mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c});
    }

    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {  // corners in order round the edge
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A band of rings, each kSlices + 1 vertices (the seam repeats for the texture).
    void Rings(const std::vector<std::pair<float, float>>& heightsAndPhis, float radius, bool sphereNormals) {
        const uint32_t first = static_cast<uint32_t>(mesh_.vertices.size());
        for (size_t r = 0; r < heightsAndPhis.size(); ++r) {
            const auto [y, phi] = heightsAndPhis[r];
            for (int s = 0; s <= kSlices; ++s) {
                const float theta = 2 * std::numbers::pi_v<float> * s / kSlices;
                const glm::vec3 around(std::cos(theta), 0, std::sin(theta));
                const float ring = sphereNormals ? std::sin(phi) : 1.0f;
                const glm::vec3 normal =
                    sphereNormals ? around * std::sin(phi) + glm::vec3(0, std::cos(phi), 0) : around;
                const float v = 1.0f - static_cast<float>(r) / static_cast<float>(heightsAndPhis.size() - 1);
                Vertex(around * radius * ring + glm::vec3(0, y, 0), normal, {static_cast<float>(s) / kSlices, v});
            }
        }
        const uint32_t row = kSlices + 1;
        for (uint32_t r = 0; r + 1 < heightsAndPhis.size(); ++r)
            for (uint32_t s = 0; s < kSlices; ++s) {
                const uint32_t a = first + r * row + s;
                Quad(a, a + 1, a + row + 1, a + row);
            }
    }

    void Disc(float y, float radius, const glm::vec3& normal) {
        const uint32_t centre = Vertex({0, y, 0}, normal, {0.5f, 0.5f});
        for (int s = 0; s <= kSlices; ++s) {
            const float theta = 2 * std::numbers::pi_v<float> * s / kSlices;
            Vertex({std::cos(theta) * radius, y, std::sin(theta) * radius}, normal,
                   {0.5f + std::cos(theta) * 0.5f, 0.5f + std::sin(theta) * 0.5f});
        }
        for (uint32_t s = 0; s < kSlices; ++s) Triangle(centre, centre + 1 + s, centre + 2 + s);
    }

    std::shared_ptr<const Mesh> Done() {
        mesh_.RecalculateBounds();
        return std::make_shared<const Mesh>(std::move(mesh_));
    }

private:
    Mesh mesh_;
};

std::shared_ptr<const Mesh> Cube() {
    Builder b("Cube");
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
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

std::vector<std::pair<float, float>> Latitudes(int from, int to, float offset) {
    std::vector<std::pair<float, float>> rings;
    for (int i = from; i <= to; ++i) {
        const float phi = std::numbers::pi_v<float> * i / kStacks;
        rings.emplace_back(std::cos(phi) * 0.5f + offset, phi);
    }
    return rings;
}

std::shared_ptr<const Mesh> Sphere() {
    Builder b("Sphere");
    b.Rings(Latitudes(0, kStacks, 0), 0.5f, true);
    return b.Done();
}

std::shared_ptr<const Mesh> Capsule() {
    Builder b("Capsule");
    auto rings = Latitudes(0, kStacks / 2, 0.5f);
    const auto lower = Latitudes(kStacks / 2, kStacks, -0.5f);
    rings.insert(rings.end(), lower.begin(), lower.end());
    b.Rings(rings, 0.5f, true);
    return b.Done();
}

std::shared_ptr<const Mesh> Cylinder() {
    Builder b("Cylinder");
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
    glm::vec3 lo = vertices.front(), hi = vertices.front();
    for (const auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::array<std::shared_ptr<const Mesh>, 6> built;
    auto& mesh = built[static_cast<size_t>(type)];
    if (mesh) return mesh;
    switch (type) {
        case PrimitiveType::Sphere: mesh = Sphere(); break;
        case PrimitiveType::Capsule: mesh = Capsule(); break;
        case PrimitiveType::Cylinder: mesh = Cylinder(); break;
        case PrimitiveType::Cube: mesh = Cube(); break;
        case PrimitiveType::Plane: mesh = Plane(); break;
        case PrimitiveType::Quad: mesh = Quad(); break;
    }
    return mesh;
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
