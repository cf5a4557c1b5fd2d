#pragma once
// The family car tapped to drive: to the supermarket with the key in level 1, home in level 3.
// The drive closes the step when the car has arrived.

#include "chapters/shopping/ShopingPickup.h"

class CarPickup : public ShopingPickup {
    WM_COMPONENT(CarPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
