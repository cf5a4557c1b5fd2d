#pragma once
// The place before the ice-cream counter: in the ice-cream level the mother's entry opens the
// chat with the seller.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class MomEnterIcecreamPosition : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(MomEnterIcecreamPosition, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override;
};
