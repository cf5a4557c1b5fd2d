#pragma once
// The blanket in the baby's wardrobe: taken once the baby has had its milk (at once in the
// TV level), it closes the wardrobe and goes to the cradle.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class BlanketPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(BlanketPickup, wm::MonoBehaviour)
public:
    void PickUpItem() override;
};
