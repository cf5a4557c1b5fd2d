/*
 * Answers the player's body entering the obstacle's trigger with a camera shake, the loss of one
 * diamond, a wobble of the bar and the blood particle, which leaving hides again. Other bodies are
 * ignored, and each missing part is skipped without stopping the rest.
 */
#include "minigames/arcade/runner/ObstacleController.h"

#include "minigames/arcade/runner/CameraController.h"
#include "minigames/arcade/runner/MainPlayer.h"
#include "minigames/arcade/runner/MainPlayerFillBarControl.h"
#include "minigames/arcade/runner/StackController.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(ObstacleController)

void ObstacleController::OnTriggerEnter(wm::Collider* other) {
    MainPlayer* runner = MainPlayer::Of(other);
    if (!runner) return;
    if (auto* camera = CameraController::Instance()) camera->CamShaker();
    // An empty stack loses nothing, yet the wobble and the particle still follow.
    if (auto* stack = runner->stackController()) stack->DecreaseCurrentStackAmount();
    if (auto* bar = runner->mainPlayerFillBarControl()) bar->FillBarObstackleTriggerWarning();
    if (runner->bloodParticle) runner->bloodParticle->SetActive(true);
}

void ObstacleController::OnTriggerExit(wm::Collider* other) {
    MainPlayer* runner = MainPlayer::Of(other);
    if (runner && runner->bloodParticle) runner->bloodParticle->SetActive(false);
}

}  // namespace RunnerGame
