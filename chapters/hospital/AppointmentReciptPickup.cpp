/*
 * Using the slip switches the pickup itself off and shows the copy in the hand.
 */
#include "chapters/hospital/AppointmentReciptPickup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(AppointmentReciptPickup)

bool AppointmentReciptPickup::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.recipt_hand, true);
    return true;
}
