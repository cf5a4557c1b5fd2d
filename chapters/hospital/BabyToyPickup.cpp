/*
 * Shows the toy in the hand, hides the doctor's copy and switches itself off.
 */
#include "chapters/hospital/BabyToyPickup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(BabyToyPickup)

bool BabyToyPickup::Use(ReferenceManager_Hospital& c) {
    Show(c.toy_hand, true);
    Show(c.toy_doctor_room, false);
    SelfOff();
    return true;
}
