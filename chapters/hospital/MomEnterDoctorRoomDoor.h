#pragma once
// The doctor's door: reached with the carry cot in the weighing level, it opens.

#include "chapters/hospital/HospitalTrigger.h"

class MomEnterDoctorRoomDoor : public HospitalTrigger {
    WM_COMPONENT(MomEnterDoctorRoomDoor, HospitalTrigger)

protected:
    void OnMotherEnter(ReferenceManager_Hospital& c) override;
};
