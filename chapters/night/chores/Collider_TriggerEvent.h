#pragma once
// A one-shot start spot: a body of the given tag entering it turns its collider off, hides
// its marker (the first child) and raises its event; it fires again only once re-enabled.

#include <string>

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class Collider_TriggerEvent : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(Collider_TriggerEvent, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void OnTriggerEnter(wm::Collider* other) override;

    wm::EventList Trigger_Action_Event;
    std::string Detactable_Tag = "Player";

    // The event's listeners replaced by this one.
    void Arm(std::function<void()> listener);
};
