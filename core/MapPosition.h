#pragma once
// A named local position of the mini-map marker.

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/FieldVisitor.h"

struct MapPosition {
    std::string name;
    glm::vec3 position{0};

    void visit(wm::FieldVisitor& v) {
        v.field("name", name);
        v.field("position", position);
    }
};
