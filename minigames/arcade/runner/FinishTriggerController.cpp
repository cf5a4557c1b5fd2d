/*
 * Takes control from the player at the finish line and plays the ending as a chain: centre the
 * runner, move to the finish point, then celebrate in `Arrive`. It relies on
 * `FinishScoreController` having filled the shared point list beforehand.
 */
#include "minigames/arcade/runner/FinishTriggerController.h"

#include "core/StoreManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "minigames/arcade/runner/CameraController.h"
#include "minigames/arcade/runner/FinishScoreController.h"
#include "minigames/arcade/runner/LevelManager.h"
#include "minigames/arcade/runner/MainPlayer.h"
#include "minigames/arcade/runner/MainPlayerAnimationController.h"
#include "minigames/arcade/runner/MainPlayerFillBarControl.h"
#include "minigames/arcade/runner/MovementController.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(FinishTriggerController)

void FinishTriggerController::OnTriggerEnter(wm::Collider* other) {
    MainPlayer* runner = MainPlayer::Of(other);
    // `crossed_` is set after the runner check, so other colliders don't use up the single
    // crossing, and a repeated touch can't restart the ending.
    if (!runner || crossed_) return;
    crossed_ = true;
    // Steering is closed before the tweens start so that dragging doesn't compete with them for
    // the runner's position.
    if (auto* movement = runner->movementController()) movement->CloseDragInput();
    const auto& points = FinishScoreController::FinishScorePointList;
    if (points.empty()) {  // a finish without points: back to the story rather than stuck here
        wm::Log::Error("the finish line has no finish point (fewer than three children)");
        LevelManager::AdvanceBonusLevel();
        if (auto* m = StoreManager::Instance()) m->PlayNextStoryLevel();
        return;
    }
    // Just the depth of the first point is used; x and y become 0. It is copied because the shared
    // list may be refilled before the second move starts.
    const float z = points.front().z;
    if (auto* camera = CameraController::Instance()) camera->LevelEndCam();
    if (auto* ui = UIManager::Instance()) ui->PlayLevelUpSound();
    // Checked again in the callbacks, as the runner may be destroyed during the 1.5 s that the two
    // moves take.
    const wm::Ref<MainPlayer> self(runner);
    auto* body = runner->transform();
    wm::Tweens::MoveAxis(body, wm::Axis::X, 0, 0.5f)->SetTarget(runner)->OnComplete([self, z] {
        if (!self) return;
        wm::Tweens::Move(self->transform(), glm::vec3(0, 0, z), 1)->SetTarget(self.get())->OnComplete([self] {
            if (self) Arrive(*self);
        });
    });
}

// Each part is checked on its own, so a missing particle or bar doesn't keep the panel or the
// dance from appearing.
void FinishTriggerController::Arrive(MainPlayer& runner) {
    if (auto* ui = UIManager::Instance()) ui->FinishPanelActive();
    if (runner.winParticle) runner.winParticle->SetActive(true);
    if (auto* bar = runner.mainPlayerFillBarControl(); bar && bar->wholeFillBar) bar->wholeFillBar->gameObject()->SetActive(false);
    if (auto* anim = runner.mainPlayerAnimationController()) anim->SetDance();
}

}  // namespace RunnerGame
