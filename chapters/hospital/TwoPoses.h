#pragma once
// Two local poses typed in the scene as three vectors each, position, Euler angles in degrees
// and scale.

#include <glm/vec3.hpp>

#include "engine/core/FieldVisitor.h"

struct TwoPoses {
    glm::vec3 position_1{0}, rotation_1{0}, scale_1{1};
    glm::vec3 position_2{0}, rotation_2{0}, scale_2{1};

    void VisitPoses(wm::FieldVisitor& v) {
        v.field("position_1", position_1);
        v.field("rotation_1", rotation_1);
        v.field("scale_1", scale_1);
        v.field("position_2", position_2);
        v.field("rotation_2", rotation_2);
        v.field("scale_2", scale_2);
    }
};
