#pragma once
// One device class's placement of a rectangle: where it sits, its size and its scale.

#include <glm/glm.hpp>

#include "engine/core/FieldVisitor.h"

struct RectTransformOffset {
    glm::vec2 positionOffset{0, 0};
    glm::vec2 widthHieght{0, 0};
    glm::vec3 scaleOffset{1, 1, 1};
    void visit(wm::FieldVisitor& v) {
        v.field("positionOffset", positionOffset);
        v.field("widthHieght", widthHieght);
        v.field("scaleOffset", scaleOffset);
    }
};
