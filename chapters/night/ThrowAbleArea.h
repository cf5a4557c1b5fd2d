#pragma once
// The zone the player throws from: the throw button shows while she is in it with her hand full.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class ThrowAbleArea : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(ThrowAbleArea, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override { Offer(other, true); }
    void OnTriggerExit(wm::Collider* other) override { Offer(other, false); }

private:
    static void Offer(wm::Collider* other, bool shown);
};
