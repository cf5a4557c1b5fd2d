/*
 * Trades this card for the one in the hand and closes the step.
 */
#include "chapters/shopping/CreditCardPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(CreditCardPickup)

bool CreditCardPickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.credit_card_hand, true);
    return true;
}
