#pragma once
// The bathroom: holding the pot there shows its throw button, leaving hides it.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class BathRomeTriggerHandler : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(BathRomeTriggerHandler, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override;
    void OnTriggerExit(wm::Collider* other) override;
};
