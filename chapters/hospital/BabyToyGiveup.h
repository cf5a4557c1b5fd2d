#pragma once
// The toy given to the baby in the carry cot, after which the doctor talks about the weighing.

#include "chapters/hospital/HospitalPickup.h"

class BabyToyGiveup : public HospitalPickup {
    WM_COMPONENT(BabyToyGiveup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
    void AfterReport(ReferenceManager_Hospital& c) override;
};
