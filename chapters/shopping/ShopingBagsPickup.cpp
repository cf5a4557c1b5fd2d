/*
 * Swaps the bags at the door for one in each hand, then closes the step at once.
 */
#include "chapters/shopping/ShopingBagsPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(ShopingBagsPickup)

bool ShopingBagsPickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.paper_bag_hand_l, true);
    Show(c.paper_bag_hand_r, true);
    c.StartKidWalkAnimToCar();
    return true;
}
