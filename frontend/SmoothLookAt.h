#pragma once
// Turns its object towards a target now and then rather than every frame, so it drifts round.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class SmoothLookAt : public wm::MonoBehaviour {
    WM_COMPONENT(SmoothLookAt, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> TargetObject;
    float RotationSpeed = 6;
    glm::vec3 Offset{0, 15, 0};
    float interval = 1, _counter = 0;
    bool Enabled = true;
    glm::vec3 velocity{0};

    void Update() override;
};
