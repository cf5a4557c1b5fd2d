#pragma once
// The baby shifted into the carry cot at the hospital; in the medicine level the mother sits by the doctor for his advice.

#include "chapters/hospital/HospitalPickup.h"

class BabyCarryCotPutup : public HospitalPickup {
    WM_COMPONENT(BabyCarryCotPutup, HospitalPickup)
private:
    void Advice(ReferenceManager_Hospital& c);

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
