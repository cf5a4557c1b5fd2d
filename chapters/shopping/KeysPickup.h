#pragma once
// The car key from the wall's key stand: in hand, it arms the kids' room's chat.

#include "chapters/shopping/ShopingPickup.h"

class KeysPickup : public ShopingPickup {
    WM_COMPONENT(KeysPickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
