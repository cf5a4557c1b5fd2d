#pragma once
// The wall TV's remote: in hand, each wall TV's screen takes the use from across the room.

#include "chapters/shopping/ShopingPickup.h"

class TVRemotePickup : public ShopingPickup {
    WM_COMPONENT(TVRemotePickup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
