/*
 * Sets off a blast when the moving diaper enters the trigger, or when Explode is called by name.
 * Explode shakes the camera, shows the burst and passes the opponents found in range to KnockOut,
 * which updates their group, the alive count in GameManager and the flags on
 * ThrowWeaponController. Only then does CompleteIfNoneLeft read that count to decide on a win. The
 * trigger path also locks the diaper's movement and ends with ScanGuarded.
 */
#include "minigames/throw/explosion.h"

#include "engine/core/GameObject.h"
#include "engine/nav/WaypointFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/OpponentsGroupsReferences.h"
#include "minigames/throw/OpponentsgroupManager.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(explosion)

namespace {
constexpr float kShakeSeconds = 2, kShakeStrength = 0.075f, kBurstLife = 2;

}  // namespace

void explosion::BindMethods(wm::MethodTable& t) {
    t.Add("Explode", &explosion::Explode);
    t.Add("TurnHealthCanvasOff", &explosion::TurnHealthCanvasOff);
}

void explosion::visit(wm::FieldVisitor& v) {
    v.field("range", range);
    v.field("force", force);
    v.field("enemies", enemies);
    v.field("found", found);
    v.field("healthCanvasTransform", healthCanvasTransform);
}

void explosion::OnTriggerEnter(wm::Collider* other) {
    // The diaper is known by its controller: the scene keeps it on the default layer.
    auto* weapon = other ? other->gameObject()->GetComponentInParent<ThrowWeaponController>() : nullptr;
    // A diaper that touches the explosive without its move flag set does nothing, and the
    // explosive stays ready.
    if (!weapon || !weapon->move) return;
    weapon->movementLocked = true;
    if (auto* renderer = gameObject()->GetComponent<wm::MeshRenderer>()) renderer->SetEnabled(false);
    // Switched off before the blast so that a second contact does not set it off again.
    if (auto* own = gameObject()->GetComponent<wm::Collider>()) own->SetEnabled(false);
    Explode();
    ScanGuarded();
}

void explosion::Explode() {
    GameManager::ShakeCameraRig(kShakeSeconds, kShakeStrength);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
    auto* manager = GameManager::Instance();
    if (manager && ReferenceManager::Instance() && ReferenceManager::Instance()->fallOnGround)
        manager->PlayParticles(ReferenceManager::Instance()->fallOnGround.get(), transform()->position(), kBurstLife);
    // Only a collider on the same object as the OpponentController counts; one on a child object
    // is passed over.
    for (auto* collider : wm::Physics::OverlapSphere(transform()->position(), range))
        if (auto* opponent = collider->gameObject()->GetComponent<OpponentController>()) KnockOut(*opponent);
    CompleteIfNoneLeft();
}

// A blast that takes the last opponent ends the level as a thrown kill does.
void explosion::CompleteIfNoneLeft() {
    auto* manager = GameManager::Instance();
    // levelCompleted lets the win through once, so a second blast after the last opponent fell
    // does not finish the level again.
    if (!manager || manager->aliveOpponents >= 1 || manager->levelCompleted) return;
    if (auto* weapon = ThrowWeaponController::Instance()) weapon->PauseFPSMovement();
    manager->levelCompleted = true;
    manager->LevelComplete(2.5f);
}

// The opponent leaves its own group only; the group goes once, when its last one falls.
void explosion::KnockOut(OpponentController& opponent) {
    auto* weapon = ThrowWeaponController::Instance();
    auto* group = opponent.Group();
    // The order of these tests matters: without a weapon or a current group RemoveAlive is not
    // reached, and the opponent stays on its group's list.
    if (weapon && weapon->currentGroup && group && group->RemoveAlive(opponent.transform())) {
        if (auto* groups = OpponentsGroupsReferences::Instance()) groups->RemoveGroup(group->transform());
        weapon->continueMovement = weapon->groupKilled = true;
    }
    auto* manager = GameManager::Instance();
    // An opponent already dead is still thrown by the blast but does not lower the count a second
    // time.
    if (opponent.alive && manager) {
        --manager->aliveOpponents;
        if (auto* ui = UiManager::Instance()) ui->ShowOpponentsCount(manager->aliveOpponents, manager->totalOpponents);
    }
    opponent.BlownAway(force);
    if (weapon) {
        weapon->throwOjectOpponent = false;
        weapon->SetPullBack();
    }
}

void explosion::ScanGuarded() {
    if (!enemies) return;
    // One direct child off layer 0 is enough to set found and leave the weapon's flag alone. If
    // all are on layer 0, or there are no children, throwOjectOpponent is cleared; KnockOut clears
    // it too, so this matters when the blast reached nobody.
    for (int i = 0; i < enemies->childCount(); ++i)
        if (enemies->GetChild(i)->gameObject()->layer() != 0) {
            found = true;
            return;
        }
    if (auto* weapon = ThrowWeaponController::Instance()) weapon->throwOjectOpponent = false;
}

void explosion::TurnHealthCanvasOff() {
    if (!healthCanvasTransform) return;
    // Despite its name, the field must point at the object that carries the OpponentController,
    // since neither parents nor children are searched.
    if (auto* opponent = healthCanvasTransform->gameObject()->GetComponent<OpponentController>())
        opponent->HideHealthCanvas();
}

}  // namespace ThrowGame
