#pragma once
// The rig's look component: drags turn it in yaw and pitch within limits; it sits on the
// camera's parent, so the camera and the walker's heading follow it.

#include "engine/core/MonoBehaviour.h"

class SmoothMouseLook : public wm::MonoBehaviour {
    WM_COMPONENT(SmoothMouseLook, wm::MonoBehaviour)
public:
    float sensitivity = 0.2f;  // degrees per dragged pixel
    float minimumX = -360, maximumX = 360;  // yaw limits
    float minimumY = -80, maximumY = 80;  // pitch limits, up positive
    bool dzAiming = false;  // dead-zone aiming moves the crosshair with the aim
    float rotationX = 0;  // yaw, degrees
    float rotationY = 0;  // pitch, degrees

    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    // Turns to these angles at once, within the limits.
    void SetAngles(float yaw, float pitch);

private:
    void Apply();
};
