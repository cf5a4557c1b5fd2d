#pragma once
// A toy taken into the hand.

#include "chapters/shopping/ShopingPickup.h"

class ToyPickup2 : public ShopingPickup {
    WM_COMPONENT(ToyPickup2, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
