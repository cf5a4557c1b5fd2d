#pragma once
// The syrup put down on the table.

#include "chapters/hospital/HospitalPickup.h"

class BabyDropsPutupOnTable : public HospitalPickup {
    WM_COMPONENT(BabyDropsPutupOnTable, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
