#pragma once
// Jack's room at home, reached with the car key in the first level: the first entry opens the
// chat with him, the second (its twin, shown when the chat ends) sends him to the car.

#include "chapters/hospital/HospitalTrigger.h"

class MomEnterKidsRoomH : public HospitalTrigger {
    WM_COMPONENT(MomEnterKidsRoomH, HospitalTrigger)

protected:
    void OnMotherEnter(ReferenceManager_Hospital& c) override;
};
