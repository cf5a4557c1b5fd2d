#pragma once
// The place by the examination bed: walking up to it closes the step.

#include "chapters/hospital/HospitalTrigger.h"

class MotherNeerBedTrigger : public HospitalTrigger {
    WM_COMPONENT(MotherNeerBedTrigger, HospitalTrigger)
public:
    void visit(wm::FieldVisitor& v) override;
    int id = 67;

protected:
    void OnMotherEnter(ReferenceManager_Hospital& c) override;
};
