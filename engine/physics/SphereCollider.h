#pragma once
// A sphere collider of `radius` around `center`; scaled by the largest axis of its object.

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeField.h"

namespace wm {

class SphereCollider final : public Collider {
    WM_COMPONENT(SphereCollider, Collider)
public:
    ShapeField<glm::vec3> center{glm::vec3(0)};
    ShapeField<float> radius{0.5f};

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Sphere, .center = center, .radius = radius};
    }
    void visit(FieldVisitor& v) override {
        Collider::visit(v);
        v.field("center", center);
        v.field("radius", radius);
    }
};

}  // namespace wm
