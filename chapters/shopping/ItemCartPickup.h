#pragma once
// The cart: the goods on the shelves become usable, each with its icon and floor ring.

#include "chapters/shopping/ShopingPickup.h"

class ItemCartPickup : public ShopingPickup {
    WM_COMPONENT(ItemCartPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
