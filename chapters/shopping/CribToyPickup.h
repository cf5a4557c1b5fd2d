#pragma once
// The toy given to the baby in the crib: the baby is happy with it.

#include "chapters/shopping/ShopingPickup.h"

class CribToyPickup : public ShopingPickup {
    WM_COMPONENT(CribToyPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
    bool MarksHand() const override { return false; }
};
