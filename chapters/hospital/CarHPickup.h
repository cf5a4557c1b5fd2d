#pragma once
// The car used to drive home: only the last hospital level drives.

#include "chapters/hospital/HospitalPickup.h"

class CarHPickup : public HospitalPickup {
    WM_COMPONENT(CarHPickup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
