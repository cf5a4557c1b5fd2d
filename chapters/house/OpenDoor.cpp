/*
 * Keeps a list of the colliders inside the trigger and holds the animator's "open" flag on while
 * that list is not empty.
 */
#include "chapters/house/OpenDoor.h"

#include <algorithm>

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(OpenDoor)

void OpenDoor::Start() { _animator = gameObject()->GetComponent<wm::Animator>(); }

void OpenDoor::Update() {
    // Polling is needed only while someone is inside: the refresh that drops the last collider
    // also clears the flag.
    if (!inside_.empty()) Refresh();
}

void OpenDoor::OnTriggerEnter(wm::Collider* other) {
    const auto same = [other](const wm::Ref<wm::Collider>& c) { return c.get() == other; };
    // A collider already listed is not added twice.
    if (std::none_of(inside_.begin(), inside_.end(), same)) inside_.emplace_back(other);
    Refresh();
}

void OpenDoor::OnTriggerExit(wm::Collider* other) {
    std::erase_if(inside_, [other](const wm::Ref<wm::Collider>& c) { return c.get() == other; });
    Refresh();
}

void OpenDoor::Refresh() {
    std::erase_if(inside_, [](const wm::Ref<wm::Collider>& c) { return !c || !c->isActiveAndEnabled(); });
    if (_animator) _animator->SetBool("open", !inside_.empty());
}
