#pragma once
// The blanket taken from the baby room's wardrobe; the wardrobe closes behind it.

#include "chapters/shopping/ShopingPickup.h"

class BlanketPickup2 : public ShopingPickup {
    WM_COMPONENT(BlanketPickup2, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
