/*
 * Swaps the bags in the car for two in the hands, then closes the step.
 */
#include "chapters/shopping/CarBagsPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(CarBagsPickup)

bool CarBagsPickup::Use(ReferenceManager_Shoping& c) {
    Show(c.shoping_bags_in_car_2, false);
    Show(c.paper_bag_hand_l, true);
    Show(c.paper_bag_hand_r, true);
    return true;
}
