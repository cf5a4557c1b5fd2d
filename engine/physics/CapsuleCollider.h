#pragma once
// A capsule collider: `height` end to end along `direction` (0 X, 1 Y, 2 Z), `radius` round.

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeField.h"

namespace wm {

class CapsuleCollider final : public Collider {
    WM_COMPONENT(CapsuleCollider, Collider)
public:
    ShapeField<glm::vec3> center{glm::vec3(0)};
    ShapeField<float> radius{0.5f};
    ShapeField<float> height{2.0f};
    ShapeField<int> direction{1};

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Capsule, .center = center, .radius = radius, .height = height,
                .axis = direction};
    }
    void visit(FieldVisitor& v) override;
};

}  // namespace wm
