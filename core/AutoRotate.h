#pragma once
// A constant spin about the object's own axes, in degrees per second.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"

class AutoRotate : public wm::MonoBehaviour {
    WM_COMPONENT(AutoRotate, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("Speed", Speed); }

    glm::vec3 Speed{0};

    void Update() override;
};
