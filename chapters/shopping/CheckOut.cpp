/*
 * Pays in two stages: Use shows the card and starts its animation, and HideCreditCard, bound by
 * name, later passes the card to the cashier and removes the ring.
 */
#include "chapters/shopping/CheckOut.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(CheckOut)

void CheckOut::BindMethods(wm::MethodTable& t) { t.Add("HideCreditCard", &CheckOut::HideCreditCard); }

bool CheckOut::Use(ReferenceManager_Shoping& c) {
    Show(c.credit_card_soping, true);
    c.PlayCardPickupAnim();
    return true;
}

void CheckOut::HideCreditCard() {
    auto* c = ReferenceManager_Shoping::Instance();
    if (!c) return;
    Show(c->credit_card_soping, false);
    Show(c->credit_card_soping_man_hand, true);
    Show(c->megic_ring_market, false);
}
