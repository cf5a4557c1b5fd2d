/*
 * Swaps the bags in both hands for the set in the car, then has the controller close the boot,
 * which leads on to the drive.
 */
#include "chapters/shopping/PaperBagsInCarPutup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(PaperBagsInCarPutup)

bool PaperBagsInCarPutup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.paper_bag_hand_r, false);
    Show(c.paper_bag_hand_l, false);
    Show(c.shoping_bags_in_car, true);
    c.CloseCarBackDoor();
    return true;
}
