#pragma once
// Walks the player's carrier by the joystick, relative to the camera's heading, turning it
// to face the way it goes; only while the shell lets input through.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Rigidbody.h"

namespace DiaperGame {

class CarrierMover : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CarrierMover, wm::MonoBehaviour, "DiaperGame.CarrierMover")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;

    // The world direction a stick push goes at a camera yaw (degrees).
    static glm::vec3 WorldDirection(glm::vec2 stick, float cameraYaw);

    float speed = 6;
    wm::Ref<wm::Transform> view;  // the camera the stick is relative to

private:
    wm::Ref<wm::Rigidbody> body_;
};

}  // namespace DiaperGame
