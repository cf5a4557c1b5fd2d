#pragma once
// The shopping bags taken out of the car's boot at home, one in each hand.

#include "chapters/shopping/ShopingPickup.h"

class CarBagsPickup : public ShopingPickup {
    WM_COMPONENT(CarBagsPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
