#pragma once
// The carry cot taken out of the car; at the hospital and back home Jack follows.

#include "chapters/hospital/HospitalPickup.h"

class CarryCotPikupCar : public HospitalPickup {
    WM_COMPONENT(CarryCotPikupCar, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
