/*
 * Swaps the baby in the home cot for the one in the hands, without calling SelfOff.
 */
#include "chapters/hospital/BabyCarryCotDrPickup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(BabyCarryCotDrPickup)

bool BabyCarryCotDrPickup::Use(ReferenceManager_Hospital& c) {
    Show(c.baby_in_carry_cot, false);
    Show(c.baby_hand, true);
    c.PlayPickupAnimation(true);
    return true;
}
