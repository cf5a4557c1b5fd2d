/*
 * Using the toy calls SelfOff, then shows toy_hand and reports success.
 */
#include "chapters/shopping/ToyPickup2.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(ToyPickup2)

bool ToyPickup2::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.toy_hand, true);
    return true;
}
