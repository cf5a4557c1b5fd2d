#pragma once
// Turns the object, after all other per-frame work, smoothly toward a target; it never moves.

#include "engine/core/MonoBehaviour.h"

class CameraFollowObject : public wm::MonoBehaviour {
    WM_COMPONENT(CameraFollowObject, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> TargetObject;
    float RotationSpeed = 6;
    bool Enabled = true;
    wm::Ref<wm::Transform> myTransform;

    void Awake() override { myTransform = transform(); }
    void LateUpdate() override;
};
