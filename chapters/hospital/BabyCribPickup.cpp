/*
 * Hides the baby in the crib and shows the one in the hands.
 */
#include "chapters/hospital/BabyCribPickup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(BabyCribPickup)

bool BabyCribPickup::Use(ReferenceManager_Hospital& c) {
    Show(c.baby, false);
    Show(c.baby_hand, true);
    c.PlayPickupAnimation(true);
    return true;
}
