#pragma once
// Spins its object about its own vertical axis.

#include "engine/core/MonoBehaviour.h"

class Rotator2 : public wm::MonoBehaviour {
    WM_COMPONENT(Rotator2, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("RotationSpeed", RotationSpeed); }
    void Update() override;

    float RotationSpeed = 70;  // degrees per second
};
