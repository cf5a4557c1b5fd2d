#pragma once
// The blanket laid over the baby in the crib: the baby sleeps and the bag shows on the bed.

#include "chapters/shopping/ShopingPickup.h"

class CribBlanketPickup : public ShopingPickup {
    WM_COMPONENT(CribBlanketPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
    bool MarksHand() const override { return false; }
};
