/*
 * A pickup that supplies just its own swap to the shared sequence.
 */
#pragma once
// A file picked up.

#include "chapters/hospital/HospitalPickup.h"

class FilePickup : public HospitalPickup {
    WM_COMPONENT(FilePickup, HospitalPickup)

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
