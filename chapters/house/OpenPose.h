#pragma once
// A door's moving part: swings about its own origin (the hinge) or slides to its open pose
// while its animator's flag is on, and back when it is off; a turntable spins instead.
// Following the flag, not the door's calls, keeps every way a door is shut in step.

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class OpenPose : public wm::MonoBehaviour {
    WM_COMPONENT(OpenPose, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    wm::Ref<wm::Animator> animator;  // whose flag it follows
    std::string parameter = "isOpen";
    glm::vec3 openRotation{0};  // Euler degrees from the shut pose
    glm::vec3 openOffset{0};    // the slide from the shut pose, in the parent's space
    float seconds = 1;          // a whole swing or slide
    float spinSpeed = 0;        // degrees a second about its vertical axis while the flag is on
    // A walk-through door swings to the side this one is not on.
    wm::Ref<wm::Transform> swingAwayFrom;

    float openness() const { return openness_; }  // 0 shut to 1 open

private:
    bool Flag();
    void FindFlag(const wm::Animator& a);
    void Head(bool open);
    void Apply(float openness);
    float SwingSign() const;
    glm::vec3 shutPosition_{0};
    glm::quat shutRotation_{1, 0, 0, 0};
    bool heading_ = false;  // towards the open pose
    float openness_ = 0;
    float sign_ = 1;
    wm::TweenHandle tween_;
    // The flag's place in the controller it was found in, found again when either changes.
    std::shared_ptr<const wm::AnimatorController> flagController_;
    std::string flagName_;
    int flagIndex_ = -1;
};
