#pragma once
// The syrup given to the baby in the cradle at home: the progress bar closes the step.

#include "chapters/hospital/HospitalPickup.h"

class BabyCribDropsPickup : public HospitalPickup {
    WM_COMPONENT(BabyCribDropsPickup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
