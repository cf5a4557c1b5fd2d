#pragma once
// One of the goods on the shelves, put into the cart by its index; the last one closes the step.

#include "chapters/shopping/ShopingPickup.h"

class MarketItemPickup : public ShopingPickup {
    WM_COMPONENT(MarketItemPickup, ShopingPickup)
public:
    MarketItemPickup() { id = 0; }  // the goods index

protected:
    bool Use(ReferenceManager_Shoping& c) override;
    bool MarksHand() const override { return false; }
};
