#pragma once
// The rig's walker: moves the body from the joystick along the look heading, runs while
// "Sprint" is held with forward input, and stamps the time its sprint stopped. With a
// character controller on the body it walks through physics, falling under gravity and
// fitting the capsule to the stance; without one it moves the transform freely.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace wm {
class CharacterController;
class Transform;
}  // namespace wm
class SmoothMouseLook;

class FPSRigidBodyWalker : public wm::MonoBehaviour {
    WM_COMPONENT(FPSRigidBodyWalker, wm::MonoBehaviour)
public:
    float walkSpeed = 2.5f;
    float sprintSpeed = 5;
    float playerHeightMod = 0;  // lengthens the use reach of a taller stance
    float standingCapsuleHeight = 2.4f;  // metres; sitting down lowers it, and the view with it
    bool holdingObject = false;  // carrying a physics object
    bool cancelSprint = false;  // set by a use; the sprint stays off until the button is released
    float sprintStopTime = -8;  // when the last sprint stopped
    float currentSpeed = 0;  // metres per second of the last move

    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    // Running: the sprint is on and the joystick pushes forward.
    bool running() const { return running_; }
    wm::CharacterController* controller() const { return controller_; }

private:
    glm::vec3 WantedVelocity();
    void FitStance();

    wm::Ref<SmoothMouseLook> look_;
    wm::Ref<wm::CharacterController> controller_;
    bool running_ = false;
};
