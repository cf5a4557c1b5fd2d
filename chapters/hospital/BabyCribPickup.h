#pragma once
// The baby picked up from the crib at home.

#include "chapters/hospital/HospitalPickup.h"

class BabyCribPickup : public HospitalPickup {
    WM_COMPONENT(BabyCribPickup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
