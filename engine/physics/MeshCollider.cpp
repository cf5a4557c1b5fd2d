/*
 * Backs a collider with a primitive shape chosen by name. SetMesh and visit both check names
 * against one table, so the stored name can be turned into a shape at any time.
 */
#include "engine/physics/MeshCollider.h"

#include <optional>

namespace wm {

WM_REGISTER_COMPONENT(MeshCollider)

namespace {

std::optional<ColliderShape> PrimitiveMesh(const std::string& name) {
    using Kind = ColliderShape::Kind;
    if (name == "box") return ColliderShape{.kind = Kind::Box};
    if (name == "sphere") return ColliderShape{.kind = Kind::Sphere};
    if (name == "capsule") return ColliderShape{.kind = Kind::Capsule};
    if (name == "cylinder") return ColliderShape{.kind = Kind::Cylinder};
    if (name == "plane") return ColliderShape{.kind = Kind::Plane};
    if (name == "quad") return ColliderShape{.kind = Kind::Quad};
    return std::nullopt;
}

}  // namespace

bool MeshCollider::SetMesh(const std::string& name) {
    if (!PrimitiveMesh(name)) return false;
    // Setting the name it already has succeeds without marking the collider edited.
    if (name != mesh_) {
        mesh_ = name;
        MarkEdited();
    }
    return true;
}

ColliderShape MeshCollider::shape() const {
    // Dereferenced unchecked: mesh_ starts as "box" and changes only through SetMesh, which
    // refuses names the table lacks.
    ColliderShape s = *PrimitiveMesh(mesh_);
    s.convex = convex;
    return s;
}

void MeshCollider::visit(FieldVisitor& v) {
    Collider::visit(v);
    // Read into a copy, so a bad name throws with mesh_ unchanged.
    std::string name = mesh_;
    v.field("mesh", name);
    v.field("convex", convex);
    if (v.reading() && !SetMesh(name))
        throw FieldError("field 'mesh': '" + name + "' is not box, sphere, cylinder, capsule, plane or quad");
}

}  // namespace wm
