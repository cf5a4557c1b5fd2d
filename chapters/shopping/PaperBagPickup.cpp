/*
 * Swaps two props without any condition: the toy in the bag goes, the one in the hand appears.
 */
#include "chapters/shopping/PaperBagPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(PaperBagPickup)

bool PaperBagPickup::Use(ReferenceManager_Shoping& c) {
    Show(c.baby_toy_in_bag, false);
    Show(c.toy_hand, true);
    return true;
}
