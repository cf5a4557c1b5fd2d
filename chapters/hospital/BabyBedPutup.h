#pragma once
// The baby shifted onto the examination bed: the doctor stands and, a second later, walks over.

#include "chapters/hospital/HospitalPickup.h"

class BabyBedPutup : public HospitalPickup {
    WM_COMPONENT(BabyBedPutup, HospitalPickup)
public:
    static void BindMethods(wm::MethodTable& t);
    static constexpr float kDoctorRises = 1;  // seconds from the put-down to the doctor's walk
    void NextInstruction();

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
