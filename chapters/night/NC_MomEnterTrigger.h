#pragma once
// A room trigger of the night: each entry of the player sends the current level the number
// of entries before it, counted while the scene stays loaded.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class NC_MomEnterTrigger : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(NC_MomEnterTrigger, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override { current_trigger_counter = 0; }
    void OnTriggerEnter(wm::Collider* other) override;

    int current_trigger_counter = 0;
};
