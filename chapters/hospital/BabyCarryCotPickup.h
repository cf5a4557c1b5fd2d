#pragma once
// The baby taken out of the carry cot in the doctor's room.

#include "chapters/hospital/HospitalPickup.h"

class BabyCarryCotPickup : public HospitalPickup {
    WM_COMPONENT(BabyCarryCotPickup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
