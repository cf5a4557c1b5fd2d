#pragma once
// A scripted camera of the chapter scenes (the car, the doctor's room): while it is moving it
// closes in on its target plus an offset, faster with `sSpeed`, and looks at another target.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

class CamFollowPlayer : public wm::MonoBehaviour {
    WM_COMPONENT(CamFollowPlayer, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void LateUpdate() override;

    wm::Ref<wm::Transform> cameraTarget;
    glm::vec3 dist{0};
    float sSpeed = 10;
    wm::Ref<wm::Transform> lookTarget;
    bool isMoving = false;
    bool lookat_enabled = true, movement_enabled = true;
    float offset = -1;
    std::vector<wm::Ref<wm::Transform>> cam_positions;  // poses the controllers put it in

    void SetLookAtTarget(wm::Transform* target, float value);
    void SetCameraTarget(wm::Transform* target) { cameraTarget = target; }
};
