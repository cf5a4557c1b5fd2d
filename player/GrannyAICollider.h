#pragma once
// The granny's trigger: the player walking into her while she sits sends her elsewhere.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class GrannyAICollider : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(GrannyAICollider, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override;
};
