#pragma once
// A place in the supermarket the mother walks into: by level the bookstall's chat, the
// information desk's chat (once), or the step at the cashier's counter.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class MomEnterBookPos : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(MomEnterBookPos, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override;
};
