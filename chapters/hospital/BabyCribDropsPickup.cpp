/*
 * Use only starts the drop animation and returns false, leaving the step open.
 */
#include "chapters/hospital/BabyCribDropsPickup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(BabyCribDropsPickup)

bool BabyCribDropsPickup::Use(ReferenceManager_Hospital& c) {
    c.StartDropAnim();
    return false;
}
