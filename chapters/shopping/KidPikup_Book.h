#pragma once
// The book given to Jack.

#include "chapters/shopping/ShopingPickup.h"

class KidPikup_Book : public ShopingPickup {
    WM_COMPONENT(KidPikup_Book, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
