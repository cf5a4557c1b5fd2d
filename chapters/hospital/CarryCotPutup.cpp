/*
 * Fills the home cot with the baby and empties the hands.
 */
#include "chapters/hospital/CarryCotPutup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(CarryCotPutup)

bool CarryCotPutup::Use(ReferenceManager_Hospital& c) {
    Show(c.baby_in_carry_cot, true);
    Show(c.baby_hand, false);
    c.PlayPickupAnimation(false);
    return true;
}
