#pragma once
// A trigger probe: logs "Enter" and "Exit" as colliders come into and leave its trigger.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class TestScripts : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(TestScripts, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override;
    void OnTriggerExit(wm::Collider* other) override;
};
