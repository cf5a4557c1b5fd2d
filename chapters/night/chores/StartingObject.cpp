/*
 * Tells the listener armed last that the player has reached a start spot. All spots share one
 * event list, which the static reset empties.
 */
#include "chapters/night/chores/StartingObject.h"

#include "engine/core/StaticReset.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(StartingObject)

namespace {
// A static inside the function is built on first use, so it exists whichever file's statics are
// set up first.
wm::EventList& Shared() {
    static wm::EventList event;
    return event;
}
const bool registered [[maybe_unused]] = wm::StaticReset::Add("StartingObject", [] { Shared() = {}; });
}  // namespace

wm::EventList& StartingObject::onTriggerEvent() { return Shared(); }

void StartingObject::Arm(std::function<void()> listener) {
    Shared().RemoveAllListeners();
    Shared().AddListener(std::move(listener));
}

void StartingObject::OnEnable() {
    if (auto* c = GetComponent<wm::Collider>()) c->SetEnabled(true);
}

void StartingObject::OnTriggerEnter(wm::Collider* other) {
    if (!other || other->gameObject()->name() != kPlayerName) return;
    // Hidden before the event is raised, so a listener that shows the spot again is not undone.
    gameObject()->SetActive(false);
    Shared().Invoke();
}
