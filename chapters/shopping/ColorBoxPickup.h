#pragma once
// Jack's colour box taken out of the bag into the hand.

#include "chapters/shopping/ShopingPickup.h"

class ColorBoxPickup : public ShopingPickup {
    WM_COMPONENT(ColorBoxPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
