#pragma once
// The toy the doctor put down, picked up.

#include "chapters/hospital/HospitalPickup.h"

class BabyToyPickup : public HospitalPickup {
    WM_COMPONENT(BabyToyPickup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
