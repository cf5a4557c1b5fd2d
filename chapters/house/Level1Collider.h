#pragma once
// A trigger point of the first level, told apart by its object's name ("Soother_Point" by
// the pacifier, "Cradle_Point" by the cradle): the player's first arrival hides it, stops
// its glow and, in the pacifier level, logs the arrival.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class Level1Collider : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(Level1Collider, wm::MonoBehaviour)
public:
    static constexpr int kSootherGlow = 32, kCradleGlow = 33;
    void OnTriggerEnter(wm::Collider* other) override;
};
