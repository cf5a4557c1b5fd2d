#pragma once
// The bag with the card taken from the bed.

#include "chapters/shopping/ShopingPickup.h"

class PursePickup : public ShopingPickup {
    WM_COMPONENT(PursePickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
