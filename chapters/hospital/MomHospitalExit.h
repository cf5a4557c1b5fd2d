#pragma once
// The way out of the hospital: walking through ticks the level's current task, once a level,
// and never past the level's last line.

#include "chapters/hospital/HospitalTrigger.h"

class MomHospitalExit : public HospitalTrigger {
    WM_COMPONENT(MomHospitalExit, HospitalTrigger)

protected:
    void OnMotherEnter(ReferenceManager_Hospital& c) override;

private:
    int tickedRow_ = -1;  // the row this exit ticked; a fresh checklist unticks it
};
