/*
 * Handles each collider the rig's trigger meets in a coroutine of its own, Meet, which tells
 * opponents and markers apart by layer and tag, while Update turns the rig whenever
 * rotateTowardsTarget is set. A group marker opens aiming and reports the opponents to the weapon;
 * an exit marker hands over to JumpToNextGroup, whose landing callback starts the next walk. These
 * paths share the walker's move flag, the weapon's locks and the aim input, so a change to one
 * must keep the others in step.
 */
#include "minigames/throw/CheckOpponentStatus.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/nav/WaypointFollower.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/OpponentsGroupsReferences.h"
#include "minigames/throw/OpponentsgroupManager.h"
#include "minigames/throw/RemoveBlocker.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/TouchCtrl.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(CheckOpponentStatus)

namespace {

constexpr float kFaceRate = 5;

void StopWalkSound() {
    if (auto* sounds = SoundManager::Instance(); sounds && sounds->walkSound) sounds->walkSound->Stop();
}

void StopWalking(ThrowWeaponController* weapon) {
    if (auto* walker = MoveThePlayer::OfRig()) walker->move = false;
    if (weapon) weapon->PauseFPSMovement();
}

constexpr float kJumpHeight = 2.5f, kJumpSeconds = 2;

// The stop marker tagged "block" takes its barrier away and lets the player throw.
void RemoveTheBlocker(wm::GameObject& marker, ThrowWeaponController* weapon) {
    if (weapon) weapon->groupKilled = weapon->movementLocked = false;
    if (auto* remover = marker.GetComponent<RemoveBlocker>(); remover && remover->blocker)
        remover->blocker->gameObject()->SetActive(false);
    GameManager::SetAimInput(true);
}

}  // namespace

// Off the path's end onto the next group's start, then a walk to where it is fought.
void CheckOpponentStatus::JumpToNextGroup(ThrowWeaponController* weapon) {
    auto* groups = OpponentsGroupsReferences::Instance();
    // The front of the list is taken as the next group. With none there, no jump starts and the
    // rig stays where the exit marker stopped it.
    if (!groups || groups->OpponentGroups.empty() || !groups->OpponentGroups.front()) return;
    auto* group = groups->OpponentGroups.front()->gameObject()->GetComponent<OpponentsgroupManager>();
    if (!group || !group->startPoint) return;
    // Locked for the flight; the landing callback releases it.
    if (weapon) weapon->movementLocked = true;
    target = group->startPoint->position();
    rotateTowardsTarget = true;
    auto* sounds = SoundManager::Instance();
    if (sounds) SoundManager::Play(sounds->jump);
    // Held as Refs and tested on landing, since either object may be destroyed during the
    // two-second jump.
    wm::Ref<OpponentsgroupManager> next(group);
    wm::Ref<CheckOpponentStatus> self(this);
    wm::Tweens::Jump(transform(), group->startPoint->position(), kJumpHeight, 1, kJumpSeconds)
        ->SetTarget(this)
        ->OnComplete([next, self] {
            auto* walker = MoveThePlayer::OfRig();
            if (!next || !walker) return;
            // In the air the rig faces the landing point; from here on it faces the point it walks
            // to.
            if (self && next->endPoint) self->target = next->endPoint->position();
            walker->target = next->endPoint;
            walker->move = true;
            if (auto* weapon = ThrowWeaponController::Instance()) weapon->movementLocked = false;
            if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->land);
            GameManager::SetAimInput(true);
        });
}

void CheckOpponentStatus::Update() {
    if (!rotateTowardsTarget || TouchCtrl::Pressed()) return;
    if (auto* manager = GameManager::Instance(); manager && (manager->levelCompleted || manager->gameFail)) return;
    FaceTarget(wm::Time::deltaTime());
}

void CheckOpponentStatus::FaceTarget(float dt) {
    auto* rig = transform();
    const glm::quat from = rig->rotation();
    // LookAt serves only to work out the wanted rotation: the old one is read beforehand, and the
    // slerp below overwrites this one in the same call.
    rig->LookAt(target);
    glm::quat want = rig->rotation();
    want.x = want.z = 0;  // a turn about the upright axis only
    // Dropping x and z leaves the quaternion shorter than unit length, hence the normalize. At 60
    // frames a second 5 * 1/60 covers about 0.083 of the remaining turn; the clamp stops a frame
    // longer than 0.2 seconds from overshooting.
    rig->SetRotation(glm::slerp(from, glm::normalize(want), glm::clamp(kFaceRate * dt, 0.0f, 1.0f)));
}

void CheckOpponentStatus::OnTriggerEnter(wm::Collider* other) {
    if (other) StartCoroutine(Meet(wm::Ref<wm::Collider>(other)));
}

wm::Coroutine CheckOpponentStatus::Meet(wm::Ref<wm::Collider> marker) {
    auto* weapon = ThrowWeaponController::Instance();
    wm::GameObject* object = marker->gameObject();
    if (object->layer() == ThrowWeaponController::kOpponentLayer) {
        // An opponent no longer alive is passed over, so a body on the path does not stop the
        // walk.
        if (auto* opponent = OpponentController::Above(object->transform()); opponent && opponent->alive) {
            if (weapon) weapon->PauseFPSMovement();
            opponent->moveTowardsPlayer = false;
        }
    }
    if (object->CompareTag("groupTrigger")) {
        StopWalkSound();
        // Off before the waits below, so a second contact cannot start another round of detection.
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
                // Destroyed entries and those on layer 0 are skipped without spending a gap. Three
                // valid ones are reported at about 0, 1 and 2 seconds, and the coroutine goes on
                // after 3.
                if (!enemy || enemy->gameObject()->layer() == 0) continue;
                weapon->OpponentDetected(enemy.get());
                co_await wm::WaitForSeconds{kDetectGap};
            }
        }
    }
    // The marker is tested again because the group's waits may outlast it, and the plain object
    // pointer is only good while the marker exists.
    if (marker && object->layer() == kStopMarkerLayer) {
        marker->SetEnabled(false);
        if (object->CompareTag("block")) {
            StopWalkSound();
            RemoveTheBlocker(*object, weapon);
        }
        StopWalking(weapon);
        if (weapon) weapon->StopTriggerDetected(object->transform());
    }
    if (marker && object->CompareTag("startPoint")) marker->SetEnabled(false);
    if (marker && object->CompareTag("exitPoint")) {
        StopWalkSound();
        marker->SetEnabled(false);
        StopWalking(weapon);
        JumpToNextGroup(weapon);
    }
    co_await wm::NextFrame{};
}

}  // namespace ThrowGame
