/*
 * Classifies whatever touches the slot: an item with the slot's tag marks it occupied, anything
 * else marks it free. A matching item loses its box collider once the checker reports the finger
 * as lifted.
 */
#include "minigames/arcade/dragsort/CheckObjectStatus.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/arcade/dragsort/SortChecker.h"

WM_REGISTER_COMPONENT(CheckObjectStatus)

void CheckObjectStatus::visit(wm::FieldVisitor& v) {
    v.field("empty", empty);
    v.field("objectTag", objectTag);
}

void CheckObjectStatus::OnTriggerStay(wm::Collider* other) {
    // Both flags drop first, so exactly one of them is true when the call ends.
    currentObject = empty = false;
    wm::GameObject* item = other->gameObject();
    if (!item->CompareTag(objectTag)) {
        wm::Log::Info("empty true");
        empty = true;
        return;
    }
    wm::Log::Info("Same Tag");
    currentObject = true;
    SortChecker* checker = SortChecker::_instance();
    if (checker && checker->mouseUp)
        if (auto* box = item->GetComponent<wm::BoxCollider>()) box->SetEnabled(false);
}
