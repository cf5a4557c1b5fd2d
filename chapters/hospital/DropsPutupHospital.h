#pragma once
// The syrup placed in the carry cot at the hospital; in the medicine level the mother stands up.

#include "chapters/hospital/HospitalPickup.h"

class DropsPutupHospital : public HospitalPickup {
    WM_COMPONENT(DropsPutupHospital, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
