#pragma once
// The stacking games' camera: behind and above the player's carrier, turning after its
// heading the shorter way and following its height, both damped.

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"

namespace DiaperGame {

class CameraFollowScript : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CameraFollowScript, wm::MonoBehaviour, "DiaperGame.CameraFollowScript")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void ZoomInView();
    void ZoomOutView();

    // The camera's next yaw from `camera` towards `target`, turning the shorter way by the
    // fraction clamp01(`damping` × `dt`).
    static float NextYaw(float camera, float target, float damping, float dt);
    void Follow(float dt);

    wm::Ref<wm::Transform> target;
    float distance = 10, height = 5, rotationDamping = 0, heightDamping = 0, changeAngle = 0;

private:
    wm::Ref<wm::Camera> cam_;
};

}  // namespace DiaperGame
