#pragma once
// The carry cot put down in the baby room at home.

#include "chapters/hospital/HospitalPickup.h"

class CarryCotPutupOnTable : public HospitalPickup {
    WM_COMPONENT(CarryCotPutupOnTable, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
