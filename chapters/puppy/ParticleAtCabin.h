#pragma once
// The trigger of Jack's room: the puppy jumps out of the mess and the shirt can be picked.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class ParticleAtCabin : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(ParticleAtCabin, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override;
};
