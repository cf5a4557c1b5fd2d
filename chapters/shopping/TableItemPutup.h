#pragma once
// A bag or the colour box put down where its ring shows; the next place's ring comes on. By id:
// 1 the kitchen, 0 the baby's room, 2 the kid's table.

#include "chapters/shopping/ShopingPickup.h"

class TableItemPutup : public ShopingPickup {
    WM_COMPONENT(TableItemPutup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
