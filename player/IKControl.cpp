/*
 * Steers a humanoid's hands and gaze from inside the animator's inverse-kinematics pass.
 * OnAnimatorIK does the work: it pins each hand that has a target and weights the gaze by
 * distance, or releases all three when ikActive is off. Update can also drive the animator itself,
 * with a step of 0, when In_Update is set.
 */
#include "player/IKControl.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(IKControl)

namespace {
constexpr float kGazeReach = 4;  // the gaze weight falls from 1 to 0 over this distance
}

void IKControl::BindMethods(wm::MethodTable& t) {
    t.Add("OnAnimatorIK", &IKControl::OnAnimatorIK);
}

void IKControl::visit(wm::FieldVisitor& v) {
    v.field("animator", animator);
    v.field("ikActive", ikActive);
    v.field("In_Update", In_Update);
    v.field("rightHandObj", rightHandObj);
    v.field("LeftHandObj", LeftHandObj);
    v.field("lookObj", lookObj);
    v.field("range", range);
    v.field("Is_DistanceBasedWeight", Is_DistanceBasedWeight);
}

void IKControl::Update() {
    if (In_Update && ikActive && animator) animator->Update(0);
}

// Inactive, the pass lets go of both hands and the gaze, so no hand stays pinned after a chore.
void IKControl::OnAnimatorIK(int) {
    // Being disabled is not the same as ikActive being false: this returns before the releases, so
    // the weights are not touched at all.
    if (!animator || !enabled()) return;
    if (!ikActive) {
        Release(static_cast<int>(wm::AvatarIKGoal::RightHand));
        Release(static_cast<int>(wm::AvatarIKGoal::LeftHand));
        animator->SetLookAtWeight(0);
        return;
    }
    if (lookObj) {
        const float d = glm::distance(transform()->position(), lookObj->position());
        // Capping the distance at the reach keeps the weight from going negative. A target 1 unit
        // away gives (4 - 1) * 0.25 = 0.75, and one at 4 or farther gives 0.
        animator->SetLookAtWeight((kGazeReach - std::min(d, kGazeReach)) * 0.25f);
        animator->SetLookAtPosition(lookObj->position());
    }
    if (rightHandObj) Pin(static_cast<int>(wm::AvatarIKGoal::RightHand), rightHandObj);
    if (LeftHandObj) Pin(static_cast<int>(wm::AvatarIKGoal::LeftHand), LeftHandObj);
}

// The caller has already checked the animator and the target. The goal travels as an int because
// the header only forward-declares the animator.
void IKControl::Pin(int goal, wm::Transform* target) {
    const auto g = static_cast<wm::AvatarIKGoal>(goal);
    animator->SetIKPositionWeight(g, 100);  // above 1: full weight
    animator->SetIKRotationWeight(g, 1);
    animator->SetIKPosition(g, target->position());
    animator->SetIKRotation(g, target->rotation());
}

void IKControl::Release(int goal) {
    const auto g = static_cast<wm::AvatarIKGoal>(goal);
    animator->SetIKPositionWeight(g, 0);
    animator->SetIKRotationWeight(g, 0);
}
