#pragma once
// The TV hung on the bedroom's wall: the hands and their rings come back. Its own outline comes
// a while after it shows, a reminder of where to go.

#include "chapters/shopping/ShopingPickup.h"

class TVGPutup1 : public ShopingPickup {
    WM_COMPONENT(TVGPutup1, ShopingPickup)
public:
    static void BindMethods(wm::MethodTable& t);
    void OnEnable() override;
    void Glow();

protected:
    bool Use(ReferenceManager_Shoping& c) override;
};
