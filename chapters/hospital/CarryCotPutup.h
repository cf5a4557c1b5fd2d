#pragma once
// The baby shifted into the carry cot at home.

#include "chapters/hospital/HospitalPickup.h"

class CarryCotPutup : public HospitalPickup {
    WM_COMPONENT(CarryCotPutup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
