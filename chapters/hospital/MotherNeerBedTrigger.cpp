/*
 * Hides itself on the mother's entry and closes the step, with no level or item check.
 */
#include "chapters/hospital/MotherNeerBedTrigger.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(MotherNeerBedTrigger)

void MotherNeerBedTrigger::visit(wm::FieldVisitor& v) { v.field("id", id); }

void MotherNeerBedTrigger::OnMotherEnter(ReferenceManager_Hospital& c) {
    SelfOff();
    c.OnInstructionComplete();
}
