#pragma once
// The new TV taken from the garage: carried in both hands, so the rings come off and the
// use-ray reaches further.

#include "chapters/shopping/ShopingPickup.h"

class TVGPickup : public ShopingPickup {
    WM_COMPONENT(TVGPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
