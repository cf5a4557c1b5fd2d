#pragma once
// The nurse as a walker: in the drops level she walks to her place, takes her pose, closes
// the step and gives the drops; used, she takes the slip from the mother's hands.

#include "chapters/hospital/HospitalWalker.h"
#include "chapters/hospital/TwoPoses.h"

// Pose 1 is her start in the drops level, pose 2 her place on arrival there.
class NurseAI_Hospital : public HospitalWalker, public TwoPoses {
    WM_COMPONENT(NurseAI_Hospital, HospitalWalker)
public:
    static constexpr float kHandOver = 0.4f;     // seconds from the tap to the slip changing hands
    static constexpr float kGestureEnd = 0.3f;   // then the mother's hands drop the gesture

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> target1, target2, target3;    // the controller walks her to target2

    void PickUpItem() override;
    void PlayNurseSlipAnim();
    void CompleteIns() { HandOverGesture(false); }
    // The mother's hands hold out (true) or drop (false) the slip.
    static void HandOverGesture(bool on);
    // The slip leaves the mother's hand for the nurse's.
    static void SlipToNurse(ReferenceManager_Hospital& c);

protected:
    bool Arrive() override;
};
