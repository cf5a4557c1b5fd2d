#pragma once
// A pose typed in the scene: local position, local Euler angles in degrees, local scale.

#include <glm/vec3.hpp>

#include "engine/core/FieldVisitor.h"

struct ObjectPosition {
    glm::vec3 localPosition{0};
    glm::vec3 localRotaion{0};
    glm::vec3 localScale{1};

    void visit(wm::FieldVisitor& v) {
        v.field("localPosition", localPosition);
        v.field("localRotaion", localRotaion);
        v.field("localScale", localScale);
    }
};
