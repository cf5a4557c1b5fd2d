#pragma once
// The credit card on its own, taken into the hand.

#include "chapters/shopping/ShopingPickup.h"

class CreditCardPickup : public ShopingPickup {
    WM_COMPONENT(CreditCardPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
