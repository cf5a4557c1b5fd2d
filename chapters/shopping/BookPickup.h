#pragma once
// The book the bookkeeper put on the stall, taken into the hand.

#include "chapters/shopping/ShopingPickup.h"

class BookPickup : public ShopingPickup {
    WM_COMPONENT(BookPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
