#pragma once
// The doctor's room, which each level that goes in uses its own way: the cot put down and the
// doctor's chat, the receptionist's chat, the nurse, a plain step, or the injection set-up.

#include "chapters/hospital/HospitalTrigger.h"

class MomEnterDoctorRoom : public HospitalTrigger {
    WM_COMPONENT(MomEnterDoctorRoom, HospitalTrigger)
public:
    static constexpr float kInjectionDelay = 1;  // seconds from walking in to the injection

    static void BindMethods(wm::MethodTable& t);
    void PlayInjection();

protected:
    void OnMotherEnter(ReferenceManager_Hospital& c) override;

private:
    void Weighing(ReferenceManager_Hospital& c);
    void Injection(ReferenceManager_Hospital& c);
};
