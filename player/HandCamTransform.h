#pragma once
// One hands-camera preset: a local pose under the main camera.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/FieldVisitor.h"

struct HandCamTransform {
    std::string name;  // a label for the scene author
    glm::vec3 position{0};
    glm::vec3 rotation{0};  // Euler degrees

    void visit(wm::FieldVisitor& v) {
        v.field("name", name);
        v.field("position", position);
        v.field("rotation", rotation);
    }
};
