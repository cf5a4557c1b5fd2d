/*
 * Passes the runner's touch on as a jump; without a runner or its movement controller the touch
 * does nothing.
 */
#include "minigames/arcade/runner/JumpButtonController.h"

#include "minigames/arcade/runner/MainPlayer.h"
#include "minigames/arcade/runner/MovementController.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(JumpButtonController)

void JumpButtonController::OnTriggerEnter(wm::Collider* other) {
    MainPlayer* runner = MainPlayer::Of(other);
    if (auto* movement = runner ? runner->movementController() : nullptr) movement->Jump();
}

}  // namespace RunnerGame
