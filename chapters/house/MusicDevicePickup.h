#pragma once
// The music phone: taken with empty hands, it goes to the baby, who hears the music when the
// player uses the baby with it.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class MusicDevicePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(MusicDevicePickup, wm::MonoBehaviour)
public:
    void PickUpItem() override;
};
