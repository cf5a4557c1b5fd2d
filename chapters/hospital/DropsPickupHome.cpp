/*
 * Swaps the syrup in the cot for the one in hand and closes the step.
 */
#include "chapters/hospital/DropsPickupHome.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(DropsPickupHome)

bool DropsPickupHome::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.drop_in_cot_dr, false);
    Show(c.drop_hand, true);
    return true;
}
