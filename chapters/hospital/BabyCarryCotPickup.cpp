/*
 * Same swap as at home, but it hides the hospital cot's baby, baby_in_carry_cot_hospital.
 */
#include "chapters/hospital/BabyCarryCotPickup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(BabyCarryCotPickup)

bool BabyCarryCotPickup::Use(ReferenceManager_Hospital& c) {
    Show(c.baby_in_carry_cot_hospital, false);
    Show(c.baby_hand, true);
    c.PlayPickupAnimation(true);
    return true;
}
