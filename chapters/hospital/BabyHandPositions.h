#pragma once
// Two hand poses of the baby, kept as the scene sets them.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

class BabyHandPositions : public wm::MonoBehaviour {
    WM_COMPONENT(BabyHandPositions, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    int id = 29;
    glm::vec3 position_1{0}, rotation_1{0}, scale_1{1}, position_2{0}, rotation_2{0}, scale_2{1};
};
