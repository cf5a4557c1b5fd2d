#pragma once
// A collider shaped like one of the primitive meshes, named by `mesh`: box, sphere,
// cylinder, capsule, plane or quad. The plane and the quad are one-sided: a ray from behind
// passes through. On a rigid body, or when `convex` is set, a flat mesh collides as a thin
// solid instead.

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeField.h"

namespace wm {

class MeshCollider final : public Collider {
    WM_COMPONENT(MeshCollider, Collider)
public:
    const std::string& mesh() const { return mesh_; }
    // False, leaving the mesh as it was, when `name` is not a primitive mesh.
    bool SetMesh(const std::string& name);
    ShapeField<bool> convex{false};

    ColliderShape shape() const override;
    void visit(FieldVisitor& v) override;

private:
    std::string mesh_ = "box";
};

}  // namespace wm
