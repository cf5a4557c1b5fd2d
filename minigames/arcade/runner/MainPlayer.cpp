/*
 * Gives the other runner classes one way to reach the player's parts. The companion components are
 * looked up at every call and not kept, so callers must expect null for an absent one. Trigger
 * handlers pass their collider to Of first and go on through these accessors when it returns a
 * player.
 */
#include "minigames/arcade/runner/MainPlayer.h"

#include "engine/physics/Rigidbody.h"
#include "minigames/arcade/runner/MainPlayerAnimationController.h"
#include "minigames/arcade/runner/MainPlayerFillBarControl.h"
#include "minigames/arcade/runner/MovementController.h"
#include "minigames/arcade/runner/StackController.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(MainPlayer)

void MainPlayer::visit(wm::FieldVisitor& v) {
    v.field("bloodParticle", bloodParticle);
    v.field("winParticle", winParticle);
}

void MainPlayer::Awake() { camera = wm::Camera::main(); }

MovementController* MainPlayer::movementController() { return GetComponent<MovementController>(); }

MainPlayerAnimationController* MainPlayer::mainPlayerAnimationController() {
    return GetComponent<MainPlayerAnimationController>();
}

MainPlayerFillBarControl* MainPlayer::mainPlayerFillBarControl() {
    // The argument includes inactive children, so the bar is found even while it is hidden.
    return GetComponentInChildren<MainPlayerFillBarControl>(true);
}

StackController* MainPlayer::stackController() { return GetComponent<StackController>(); }

MainPlayer* MainPlayer::Of(wm::Collider* other) {
    // Asking the body and not the collider lets a collider on a child object count as the player
    // too.
    wm::Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    return body ? body->GetComponent<MainPlayer>() : nullptr;
}

}  // namespace RunnerGame
