#pragma once
// The nurse as a walker: in the drops level she walks to her place, takes her pose, closes
// the step and gives the drops; used, she takes the slip from the mother's hands.

#include <glm/vec3.hpp>

#include "chapters/hospital/HospitalWalker.h"

class NurseAI_Hospital : public HospitalWalker {
    WM_COMPONENT(NurseAI_Hospital, HospitalWalker)
public:
    static constexpr float kHandOver = 0.4f;     // seconds from the tap to the slip changing hands
    static constexpr float kGestureEnd = 0.3f;   // then the mother's hands drop the gesture

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    glm::vec3 position_1{0}, rotation_1{0}, scale_1{1};  // her start pose in the drops level
    glm::vec3 position_2{0}, rotation_2{0}, scale_2{1};  // her pose on arrival there
    wm::Ref<wm::Transform> target1, target2, target3;    // the controller walks her to target2

    void PickUpItem() override;
    void PlayNurseSlipAnim();
    void CompleteIns() { HandOverGesture(false); }
    // The mother's hands hold out (true) or drop (false) the slip.
    static void HandOverGesture(bool on);

protected:
    bool Arrive() override;
};
