#pragma once
// The TV remote: taken with empty hands, it lets the player reach the TV from across the
// room and sends him to it.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class RemotePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(RemotePickup, wm::MonoBehaviour)
public:
    static constexpr float kTvReach = 7;  // metres of use-ray while the remote is held

    void PickUpItem() override;
};
