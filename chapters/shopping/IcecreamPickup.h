#pragma once
// The ice cream the seller put on the counter, taken into the hand.

#include "chapters/shopping/ShopingPickup.h"

class IcecreamPickup : public ShopingPickup {
    WM_COMPONENT(IcecreamPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
