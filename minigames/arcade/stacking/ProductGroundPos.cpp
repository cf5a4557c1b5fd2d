/*
 * Ties a pile's trigger zone to the carrier's pile loop. Entering starts the loop in
 * PlayerManager, which keeps asking Top for the next item, and leaving stops it.
 */
#include "minigames/arcade/stacking/ProductGroundPos.h"

#include "engine/core/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "frontend/ChildCarePopupHandler.h"
#include "minigames/arcade/stacking/PlayerManager.h"
#include "minigames/arcade/stacking/Target.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(ProductGroundPos)

void ProductGroundPos::visit(wm::FieldVisitor& v) {
    v.field("itemHeight", itemHeight);
    v.field("target", target);
    v.field("onTriggerEnterEvent", onTriggerEnterEvent);
    v.field("OnStockFinish", OnStockFinish);
}

// The component is looked up on the collider's rigidbody, not on the collider. Null without a
// collider, a body or a PlayerManager.
PlayerManager* ProductGroundPos::CarrierOf(wm::Collider* other) {
    wm::Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    return body ? body->GetComponent<PlayerManager>() : nullptr;
}

// Depends on child order: once the taken item is detached, the one before it becomes the top.
wm::Transform* ProductGroundPos::Top() const {
    const auto& items = transform()->children();
    return items.empty() ? nullptr : items.back();
}

void ProductGroundPos::OnTriggerEnter(wm::Collider* other) {
    PlayerManager* carrier = CarrierOf(other);
    if (!carrier || !(carrier->IsPlayer() || carrier->gameObject()->CompareTag("Player1"))) return;
    if (carrier->IsPlayer()) {
        ChildCarePopupHandler::currentTime = 0;  // the hint popup waits again
        onTriggerEnterEvent.Invoke();
    }
    // A pile that is already empty on entry starts no loop, so entering it raises no
    // OnStockFinish.
    if (Top()) carrier->StartTriggerEnterCoroutine(transform());
}

void ProductGroundPos::OnTriggerExit(wm::Collider* other) {
    if (PlayerManager* carrier = CarrierOf(other)) carrier->StopTriggerEnterCoroutine(transform());
}

}  // namespace DiaperGame
