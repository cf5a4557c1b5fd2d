#pragma once
// The kids' room's door in the key-and-car level, entered with the key in hand: the first time
// the chat with Jack, after it Jack sets off for the car.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class MomEnterKidsRoom : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(MomEnterKidsRoom, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override;
};
