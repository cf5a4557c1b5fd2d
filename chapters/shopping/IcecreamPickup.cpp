/*
 * Trades this ice cream for the one in the hand and closes the step.
 */
#include "chapters/shopping/IcecreamPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(IcecreamPickup)

bool IcecreamPickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.icecream_hand, true);
    return true;
}
