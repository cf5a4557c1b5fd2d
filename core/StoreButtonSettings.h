#pragma once
// Places a store button for the screen class the splash stored: one position per class.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"

class StoreButtonSettings : public wm::MonoBehaviour {
    WM_COMPONENT(StoreButtonSettings, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    std::vector<glm::vec3> posionSettings;  // by screen class
    int id = -1;

    void Awake() override;
};
