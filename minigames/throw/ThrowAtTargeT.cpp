/*
 * Flies a boss's item at the player and applies its hits. Awake finds the target and the boss,
 * Start launches the flight that ThrowAtTarget also uses, and the trigger handler takes health
 * through UiManager. A hit that leaves some health only shakes the camera; the last one runs the
 * defeat sequence, guarded by the shared gameFail flag.
 */
#include "minigames/throw/ThrowAtTargeT.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/MonsterController.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/ThrowAtTarget.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(ThrowAtTargeT)

void ThrowAtTargeT::visit(wm::FieldVisitor& v) {
    v.field("firingAngle", firingAngle);
    v.field("gravity", gravity);
    v.field("initialDelay", initialDelay);
}

void ThrowAtTargeT::Awake() {
    if (auto* refs = ReferenceManager::Instance()) Target = refs->playerTargetPoint;
    monsterControllerScript = GetComponentInParent<MonsterController>();
}

void ThrowAtTargeT::Start() {
    // Set before the launch, so that a routine finishing at once could still clear it.
    flying_ = true;
    flight_ = StartCoroutine(SimulateProjectile());
}

void ThrowAtTargeT::OnDisable() { StopFlight(); }

void ThrowAtTargeT::StopFlight() {
    // flying_ tells whether flight_ names a running routine; a finished one is not stopped again,
    // and repeated calls do nothing.
    if (flying_) StopCoroutine(flight_);
    flying_ = false;
}

wm::Coroutine ThrowAtTargeT::SimulateProjectile() {
    co_await ThrowAtTarget::FlyAtPlayer(transform(), Target, initialDelay, firingAngle, gravity);
    flying_ = false;
}

void ThrowAtTargeT::OnTriggerEnter(wm::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("playerTrigger")) return;
    wm::Log::Info(gameObject()->name() + " object triggered with " + other->gameObject()->name());
    auto* manager = GameManager::Instance();
    auto* ui = UiManager::Instance();
    // Once gameFail is set, further contacts neither hurt the player nor repeat the defeat.
    if (!gameObject()->CompareTag("monsterWeapon") || !manager || !ui || manager->gameFail) return;
    const int chances = manager->bossLevelPlayerChances;
    // The max keeps the logged share from dividing by zero: 4 chances log 0.25, and 0 chances log
    // 1.
    wm::Log::Info("INNNMN : " + std::to_string(1.0f / static_cast<float>(std::max(chances, 1))));
    const float fill = ui->HurtPlayer(chances);
    // HurtPlayer returns the health fill after the hit; anything above the threshold means the
    // player lives on.
    if (fill > ThrowWeaponController::kDeadFill) {
        GameManager::ShakeCameraRig(1, 0.12f);
        return;
    }
    ui->HidePlayerHealth();
    if (monsterControllerScript) monsterControllerScript->SetEnabled(false);
    auto* weapon = ThrowWeaponController::Instance();
    if (weapon) weapon->PauseFPSMovement();
    // Raised before PlayerDefeated, so a contact handled from there on already sees the level as
    // lost.
    manager->gameFail = true;
    manager->PlayerDefeated(true);
    if (weapon) weapon->DropOnPlayerDeath();
    // The item may still be on its arc, so the flight is ended here as well as in OnDisable.
    StopFlight();
    if (monsterControllerScript) monsterControllerScript->BankKro();
}

}  // namespace ThrowGame
