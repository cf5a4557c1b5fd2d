#pragma once
// A cube toy taken into the hand, for Jack.

#include "chapters/shopping/ShopingPickup.h"

class CubePickup : public ShopingPickup {
    WM_COMPONENT(CubePickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
