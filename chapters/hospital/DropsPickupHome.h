#pragma once
// The syrup taken out of the carry cot at home.

#include "chapters/hospital/HospitalPickup.h"

class DropsPickupHome : public HospitalPickup {
    WM_COMPONENT(DropsPickupHome, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
