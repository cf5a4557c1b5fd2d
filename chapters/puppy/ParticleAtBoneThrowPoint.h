#pragma once
// The throw point of the fourth level: with the bone in hand, the throw button shows.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class ParticleAtBoneThrowPoint : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(ParticleAtBoneThrowPoint, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override;
};
