#pragma once
// The syrup picked up in the doctor's room.

#include "chapters/hospital/HospitalPickup.h"

class BabyDropsPickup : public HospitalPickup {
    WM_COMPONENT(BabyDropsPickup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
