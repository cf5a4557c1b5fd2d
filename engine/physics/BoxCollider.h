#pragma once
// A box collider: `size` across, around `center`, in local space.

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeField.h"

namespace wm {

class BoxCollider final : public Collider {
    WM_COMPONENT(BoxCollider, Collider)
public:
    ShapeField<glm::vec3> center{glm::vec3(0)};
    ShapeField<glm::vec3> size{glm::vec3(1)};

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Box, .center = center, .size = size};
    }
    void visit(FieldVisitor& v) override {
        Collider::visit(v);
        v.field("center", center);
        v.field("size", size);
    }
};

}  // namespace wm
