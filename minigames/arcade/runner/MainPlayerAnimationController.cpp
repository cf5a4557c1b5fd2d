/*
 * Drives the player's animator by named triggers and begins the first run when the level start
 * event is raised. Every change of animation goes through Trigger, which records the name even if
 * no animator is found.
 */
#include "minigames/arcade/runner/MainPlayerAnimationController.h"

#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(MainPlayerAnimationController)

void MainPlayerAnimationController::Start() {
    UIManager::ONLevelStart.Subscribe([this] { SetRun1(); }, this);
}

wm::Animator* MainPlayerAnimationController::animator() {
    // Looked up again whenever the reference is empty, so an animator that appears later is still
    // found.
    if (!animator_) animator_ = GetComponentInChildren<wm::Animator>(true);
    return animator_.get();
}

void MainPlayerAnimationController::Trigger(const char* name) {
    current_ = name;
    if (auto* a = animator()) a->SetTrigger(name);
}

void MainPlayerAnimationController::SetIdle() { Trigger("Idle"); }

void MainPlayerAnimationController::SetRun1() {
    // Clears the flag that SetRun2 leaves on, which the trigger alone would not touch.
    if (auto* a = animator()) a->SetBool("Run22", false);
    Trigger("Run1");
}

void MainPlayerAnimationController::SetRun2() {
    if (auto* a = animator()) a->SetBool("Run22", true);
    Trigger("Run22");
}

void MainPlayerAnimationController::SetDance() { Trigger("Dance"); }

}  // namespace RunnerGame
