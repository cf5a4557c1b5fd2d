/*
 * The reverse of BabyCribPickup: the crib's baby shows and the hands are emptied.
 */
#include "chapters/hospital/BabyCribPutup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(BabyCribPutup)

bool BabyCribPutup::Use(ReferenceManager_Hospital& c) {
    Show(c.baby, true);
    Show(c.baby_hand, false);
    c.PlayPickupAnimation(false);
    return true;
}
