#pragma once
// A place in the hospital scene that reacts when the mother walks in: only the object named
// "FPS Player" counts, and only while the hospital controller runs.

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
