#pragma once
// The bags put in the car's boot, which then closes before the drive home.

#include "chapters/shopping/ShopingPickup.h"

class PaperBagsInCarPutup : public ShopingPickup {
    WM_COMPONENT(PaperBagsInCarPutup, ShopingPickup)

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
