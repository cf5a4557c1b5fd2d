/*
 * Switches itself off and shows the syrup in the hand.
 */
#include "chapters/hospital/BabyDropsPickup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(BabyDropsPickup)

bool BabyDropsPickup::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.drop_hand, true);
    return true;
}
