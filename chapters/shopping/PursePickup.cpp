/*
 * Swaps the picked object for the purse and card in the hands, then puts out glow 2.
 */
#include "chapters/shopping/PursePickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(PursePickup)

bool PursePickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.purse_hand, true);
    Show(c.credit_card_hand, true);
    c.DisableGlow(2);
    return true;
}
