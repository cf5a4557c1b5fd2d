#pragma once
// The doctor as a walker: walks to the bed, takes its arrival pose and starts the check-up
// under the doctor-room camera; used, it takes the slip from the mother's hands.

#include <vector>

#include "chapters/hospital/HospitalWalker.h"

class Docktor_AI_Hospital : public HospitalWalker {
    WM_COMPONENT(Docktor_AI_Hospital, HospitalWalker)
public:
    static constexpr float kHandOver = 0.4f;  // seconds from the tap to the slip changing hands

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::Transform>> targets;  // the controller walks the doctor to entry 1

    void PickUpItem() override;
    void PlayNurseSlipAnim();
    void PlayDoctorCheckupProcess();

protected:
    bool Arrive() override;
};
