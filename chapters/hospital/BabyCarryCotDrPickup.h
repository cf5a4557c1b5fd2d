#pragma once
// The baby taken out of the carry cot at home.

#include "chapters/hospital/HospitalPickup.h"

class BabyCarryCotDrPickup : public HospitalPickup {
    WM_COMPONENT(BabyCarryCotDrPickup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
