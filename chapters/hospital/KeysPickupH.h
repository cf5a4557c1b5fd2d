#pragma once
// The car key picked up, which arms the trigger of Jack's room.

#include "chapters/hospital/HospitalPickup.h"

class KeysPickupH : public HospitalPickup {
    WM_COMPONENT(KeysPickupH, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
