#pragma once
// The carry cot lifted off its stand.

#include "chapters/hospital/HospitalPickup.h"

class CarryCotPikup : public HospitalPickup {
    WM_COMPONENT(CarryCotPikup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
