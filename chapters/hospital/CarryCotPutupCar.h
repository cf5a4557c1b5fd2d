#pragma once
// The carry cot put into the car; in the first level it is the car's own cot that shows.

#include "chapters/hospital/HospitalPickup.h"

class CarryCotPutupCar : public HospitalPickup {
    WM_COMPONENT(CarryCotPutupCar, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
