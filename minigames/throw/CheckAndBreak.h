#pragma once
// A breakable's trigger: an opponent, a thrown object or the diaper running into it breaks
// the thing it belongs to and turns the diaper back.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

namespace ThrowGame {

class CheckAndBreak : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(CheckAndBreak, wm::MonoBehaviour, "CheckAndBreak")
public:
    void OnTriggerEnter(wm::Collider* other) override;
};

}  // namespace ThrowGame
