/*
 * Throws an object held by an opponent at the player and settles what its hit does. Awake finds
 * the target and the holder, Start launches the flight if the throw is allowed, and the first
 * contact with the player costs one share of health. A surviving player may draw the opponent
 * closer; otherwise KillPlayer ends the level. FlyAtPlayer keeps no state of its own, so
 * ThrowAtTargeT shares it.
 */
#include "minigames/throw/ThrowAtTarget.h"

#include "core/BallisticFlight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(ThrowAtTarget)

namespace {
constexpr float kThrownAngle = 23, kThrownGravity = 1.5f;
}

void ThrowAtTarget::visit(wm::FieldVisitor& v) {
    v.field("firingAngle", firingAngle);
    v.field("gravity", gravity);
    v.field("initialDelay", initialDelay);
    v.field("canThrow", canThrow);
    v.field("once", once);
}

void ThrowAtTarget::Awake() {
    if (auto* refs = ReferenceManager::Instance()) Target = refs->playerTargetPoint;
    // Looked up now and kept, because the flight later moves the object under PLAYER, away from
    // its holder.
    opponent = OpponentController::Above(transform()->parent());
}

void ThrowAtTarget::Start() {
    // These two replace whatever the visited fields held, so changing the fields beforehand has no
    // effect on the throw; initialDelay is kept as set.
    firingAngle = kThrownAngle;
    gravity = kThrownGravity;
    // A holder knocked out (layer 0) or an object already broken never flies.
    if (!canThrow || !opponent || opponent->gameObject()->layer() == 0) return;
    flying_ = true;
    flight_ = StartCoroutine(SimulateProjectile());
}

void ThrowAtTarget::OnDisable() {
    // Stops the routine while it waits or flies, since it works on this object's transform through
    // a raw pointer.
    if (flying_) StopCoroutine(flight_);
    flying_ = false;
}

// The target is taken by value, so the routine keeps its own reference across the delay. The
// thrown transform is a raw pointer, so callers must stop the routine before that object goes.
wm::Coroutine ThrowAtTarget::FlyAtPlayer(wm::Transform* thrown, wm::Ref<wm::Transform> target, float delay,
                                         float firingAngle, float gravity) {
    co_await wm::WaitForSeconds{delay};
    // Reparented after the delay and before the flight, so the object stays with its holder until
    // it is released.
    if (auto* refs = ReferenceManager::Instance(); refs && refs->PLAYER) thrown->SetParent(refs->PLAYER.get(), true);
    // The target's position is asked for when the flight starts, not when the delay does. Without
    // a target the routine simply ends.
    if (target) co_await BallisticFlight::Fly(thrown, target->position(), firingAngle, gravity);
}

wm::Coroutine ThrowAtTarget::SimulateProjectile() {
    co_await FlyAtPlayer(transform(), Target, initialDelay, firingAngle, gravity);
    flying_ = false;
}

void ThrowAtTarget::OnTriggerEnter(wm::Collider* other) {
    // The tag is tested before once is used up, so touching scenery does not spend the object's
    // single hit.
    if (!other || !other->gameObject()->CompareTag("playerTrigger") || !once) return;
    // Cleared ahead of the checks below, so this contact counts as spent even when it does no
    // damage.
    once = false;
    auto* ui = UiManager::Instance();
    auto* manager = GameManager::Instance();
    if (!ui || !manager || manager->gameFail) return;
    const float fill = ui->HurtPlayer(manager->otherLevelPlayerChances);
    wm::Log::Info("AFTER : " + std::to_string(fill));
    // A fill exactly at the threshold already counts as dead.
    if (fill <= ThrowWeaponController::kDeadFill) {
        KillPlayer();
        return;
    }
    // A hit from an opponent no longer standing still costs health, but brings no shake and no
    // advance.
    if (!opponent || !opponent->standing) return;
    GameManager::ShakeCameraRig(1, 0.12f);
    if (opponent->isMovable) opponent->MoveTowardsPlayer();
}

void ThrowAtTarget::KillPlayer() {
    auto* manager = GameManager::Instance();
    // Makes a second call harmless: the first one sets gameFail and later ones return here.
    if (!manager || manager->gameFail) return;
    auto* weapon = ThrowWeaponController::Instance();
    if (weapon) weapon->PauseFPSMovement();
    if (opponent) {
        // The opponent is cleared of both states before the defeat is announced, so it is no
        // longer marked as advancing.
        opponent->alive = false;
        opponent->moveTowardsPlayer = false;
    }
    // Set before PlayerDefeated, so other hits arriving from then on are ignored.
    manager->gameFail = true;
    manager->PlayerDefeated(true);
    if (weapon) weapon->DropOnPlayerDeath();
}

}  // namespace ThrowGame
