/*
 * Tracks whether a crate slot holds an egg and locks the egg once it has settled. Each stay
 * contact rewrites both flags and, for an egg, starts a delayed check; that check relies on the
 * controller state which DragEggs updates while dragging and gliding.
 */
#include "minigames/arcade/dragsort/CheckObjectFlag.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/arcade/dragsort/DragEggs.h"
#include "minigames/arcade/dragsort/EggController.h"
#include "player/GlowingMaterial_Setting.h"

WM_REGISTER_COMPONENT(CheckObjectFlag)

void CheckObjectFlag::visit(wm::FieldVisitor& v) { v.field("empty", empty); }

void CheckObjectFlag::OnTriggerStay(wm::Collider* other) {
    egg = empty = false;
    if (other->gameObject()->CompareTag("egg")) {
        egg = true;
        currentObject = other->gameObject();
        StartCoroutine(CheckLater());
    } else {
        empty = true;
    }
}

void CheckObjectFlag::OnTriggerExit(wm::Collider* other) {
    if (!other->gameObject()->CompareTag("egg")) return;
    egg = false;
    empty = true;
}

wm::Coroutine CheckObjectFlag::CheckLater() {
    co_await wm::WaitForSeconds{kCheckDelay};
    EggController* game = EggController::Current();
    // The state is read after the wait, so an egg that has left meanwhile, or a new drag that
    // cleared reached, cancels the lock.
    if (!egg || !game || !game->reached) co_return;
    if (auto* item = currentObject ? currentObject->GetComponent<DragEggs>() : nullptr) {
        item->SetEnabled(false);
        if (auto* box = item->GetComponent<wm::BoxCollider>()) box->SetEnabled(false);
    }
    if (!game->mouseUp) co_return;
    if (auto* box = GetComponent<wm::BoxCollider>()) box->SetEnabled(false);
    if (auto* glow = GetComponent<GlowingMaterial_Setting>()) {
        glow->Remove_Glowing();
        glow->SetEnabled(false);
    }
}
