#include "minigames/throw/CheckOpponentStatus.h"

#include "engine/core/GameObject.h"
#include "engine/nav/WaypointFollower.h"
#include "engine/physics/Collider.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/OpponentsgroupManager.h"
#include "minigames/throw/ThrowWeaponController.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(CheckOpponentStatus)

namespace {

void StopWalking(ThrowWeaponController* weapon) {
    if (auto* walker = MoveThePlayer::OfRig()) walker->move = false;
    if (weapon) weapon->PauseFPSMovement();
}

}  // namespace

void CheckOpponentStatus::OnTriggerEnter(wm::Collider* other) {
    if (other) StartCoroutine(Meet(wm::Ref<wm::Collider>(other)));
}

wm::Coroutine CheckOpponentStatus::Meet(wm::Ref<wm::Collider> marker) {
    auto* weapon = ThrowWeaponController::Instance();
    wm::GameObject* object = marker->gameObject();
    if (object->layer() == ThrowWeaponController::kOpponentLayer) {
        if (auto* opponent = OpponentController::Above(object->transform()); opponent && opponent->alive) {
            if (weapon) weapon->PauseFPSMovement();
            opponent->moveTowardsPlayer = false;
        }
    }
    if (object->CompareTag("groupTrigger")) {
        marker->SetEnabled(false);
        StopWalking(weapon);
        auto* group = object->GetComponentInParent<OpponentsgroupManager>();
        if (weapon && group) {
            weapon->currentGroup = group->transform();
            weapon->groupKilled = false;
            // The rig walks up to every group, with no jump to land from: it may throw now.
            weapon->movementLocked = false;
            GameManager::SetAimInput(true);
            // Copied: a kill during the waits takes opponents off the group's lists.
            const auto enemies = group->allEnemies;
            for (const auto& enemy : enemies) {
                if (!enemy || enemy->gameObject()->layer() == 0) continue;
                weapon->OpponentDetected(enemy.get());
                co_await wm::WaitForSeconds{kDetectGap};
            }
        }
    }
    if (marker && object->layer() == kStopMarkerLayer) {
        marker->SetEnabled(false);
        StopWalking(weapon);
        if (weapon) weapon->StopTriggerDetected(object->transform());
    }
    if (marker && object->CompareTag("startPoint")) marker->SetEnabled(false);
    co_await wm::NextFrame{};
}

}  // namespace ThrowGame
