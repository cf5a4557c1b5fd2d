/*
 * Hides this object and the box in the bag, then shows the hand's box.
 */
#include "chapters/shopping/ColorBoxPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(ColorBoxPickup)

bool ColorBoxPickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.color_box_in_bag, false);
    Show(c.color_box_hand, true);
    return true;
}
