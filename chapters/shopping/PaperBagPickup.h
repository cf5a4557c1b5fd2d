#pragma once
// A toy taken out of the bag put down in the baby's room.

#include "chapters/shopping/ShopingPickup.h"

class PaperBagPickup : public ShopingPickup {
    WM_COMPONENT(PaperBagPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
