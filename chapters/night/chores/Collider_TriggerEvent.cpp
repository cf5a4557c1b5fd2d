/*
 * Raises an event when a body with the chosen tag enters, then closes the spot. Arm sets its
 * single listener.
 */
#include "chapters/night/chores/Collider_TriggerEvent.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(Collider_TriggerEvent)

void Collider_TriggerEvent::visit(wm::FieldVisitor& v) {
    v.field("Trigger_Action_Event", Trigger_Action_Event);
    v.field("Detactable_Tag", Detactable_Tag);
}

void Collider_TriggerEvent::Arm(std::function<void()> listener) {
    Trigger_Action_Event.RemoveAllListeners();
    Trigger_Action_Event.AddListener(std::move(listener));
}

void Collider_TriggerEvent::OnTriggerEnter(wm::Collider* other) {
    auto* own = GetComponent<wm::Collider>();
    // Entries while the collider is disabled are dropped too.
    if (!other || other->gameObject()->tag() != Detactable_Tag || (own && !own->enabled())) return;
    // Switched off before the event, so a listener may enable it again for another use.
    if (own) own->SetEnabled(false);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    Trigger_Action_Event.Invoke();
}
