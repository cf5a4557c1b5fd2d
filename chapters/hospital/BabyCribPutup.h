#pragma once
// The baby laid back into the cradle at home.

#include "chapters/hospital/HospitalPickup.h"

class BabyCribPutup : public HospitalPickup {
    WM_COMPONENT(BabyCribPutup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
