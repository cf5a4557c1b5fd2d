#pragma once
// A TV set on sale at the information desk: choosing it saves the model for the bedroom wall,
// brings the mother before the desk and turns her to the clerk. The clerk's desk animation
// closes the step through `NextInst`.

#include "chapters/shopping/ShopingPickup.h"

class TVPickup_Shoping : public ShopingPickup {
    WM_COMPONENT(TVPickup_Shoping, ShopingPickup)
public:
    static void BindMethods(wm::MethodTable& t);
    void NextInst();

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
