#pragma once
// The appointment slip on the reception counter, picked up.

#include "chapters/hospital/HospitalPickup.h"

class AppointmentReciptPickup : public HospitalPickup {
    WM_COMPONENT(AppointmentReciptPickup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
