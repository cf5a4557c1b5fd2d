#pragma once
// The rig's note of the office's trigger; the office has no part in the levels yet.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

namespace ThrowGame {

class PlayerCollisions : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(PlayerCollisions, wm::MonoBehaviour, "PlayerCollisions")
public:
    void OnTriggerEnter(wm::Collider*) override {}
};

}  // namespace ThrowGame
