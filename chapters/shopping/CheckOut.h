#pragma once
// The card machine at the cashier's counter: the card goes on the counter and the cashier
// takes it.

#include "chapters/shopping/ShopingPickup.h"

class CheckOut : public ShopingPickup {
    WM_COMPONENT(CheckOut, ShopingPickup)
public:
    static void BindMethods(wm::MethodTable& t);
    // Bound in the scene: the card from the counter into the cashier's hand, the ring gone.
    void HideCreditCard();

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
