#pragma once
// The trigger at the sleeping puppy: brought the bone, the puppy wakes and follows.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class DogBoneTriggerPoint : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(DogBoneTriggerPoint, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override;
};
