/*
 * Trades this cube for the one in the hand and closes the step.
 */
#include "chapters/shopping/CubePickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(CubePickup)

bool CubePickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.rubic_cube_hand, true);
    return true;
}
