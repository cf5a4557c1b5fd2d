#pragma once
// The shopping bags at the supermarket's door: one in each hand, and Jack heads for the car.

#include "chapters/shopping/ShopingPickup.h"

class ShopingBagsPickup : public ShopingPickup {
    WM_COMPONENT(ShopingBagsPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
