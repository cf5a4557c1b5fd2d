/*
 * Defaults to the shared cube and gives its mesh's box in world space; with no mesh, a default box
 * goes through the transform instead.
 */
#pragma once
// Draws a primitive mesh with its materials.

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace wm {

class MeshRenderer final : public Renderer {
    WM_COMPONENT(MeshRenderer, Renderer)
public:
    void visit(FieldVisitor& v) override {
        v.field("mesh", mesh);
        Renderer::visit(v);
    }
    std::shared_ptr<const Mesh> mesh = Mesh::Primitive(PrimitiveType::Cube);
    Bounds bounds() const override { return mesh ? ToWorld(mesh->bounds()) : ToWorld({}); }
};

}  // namespace wm
