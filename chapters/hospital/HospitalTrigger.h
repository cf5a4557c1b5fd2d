#pragma once
// A place in the hospital scene that reacts when the mother walks in: only the object named
// "FPS Player" counts; the story's controller hears it through the trigger's own rule, the
// menu-played one as a step walked into.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class ReferenceManager_Hospital;

class HospitalTrigger : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(HospitalTrigger, wm::MonoBehaviour)
public:
    void OnTriggerEnter(wm::Collider* other) override;

protected:
    virtual void OnMotherEnter(ReferenceManager_Hospital& c) = 0;
    // The trigger hides itself; the controller shows it again when it is a target.
    void SelfOff() { gameObject()->SetActive(false); }
};
