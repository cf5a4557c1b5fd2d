/*
 * The scale at Start is the fixed base of every frame's result, so passes do not accumulate.
 */
#pragma once
// Pulses an object's scale along a curve, pass after pass when repeatable.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Curve.h"

class ObjectScaler : public wm::MonoBehaviour {
    WM_COMPONENT(ObjectScaler, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Curve MoveCurve;
    glm::vec3 _target{0};
    glm::vec3 _startPoint{0};
    bool repeatable = true;
    float speed = 1;
    float duration = 1;
    float scaleMultiplyer = 1;
    // Position within the pass: 0 at its beginning, and 1 or more once it is over.
    float _animationTimePosition = 0;
    int _inverter = 1;
    float rate = 1;

    void Start() override;
    void Update() override;
    void UpdatePath();
};
