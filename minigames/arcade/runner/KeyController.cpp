/*
 * Answers the runner's touch with a sound and a new icon under the counter, then switches the key
 * off. The key count is not raised here.
 */
#include "minigames/arcade/runner/KeyController.h"

#include "core/VariableConstants.h"
#include "engine/core/ObjectSerializer.h"
#include "minigames/arcade/runner/CurrencyUI.h"
#include "minigames/arcade/runner/MainPlayer.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(KeyController)

void KeyController::OnEnable() {
    // Tested when the key is enabled, so unlocking the rewards later doesn't remove a key already
    // out.
    if (VariableConstants::IS_REWARDS_UNLOCKED) gameObject()->SetActive(false);
}

void KeyController::OnTriggerEnter(wm::Collider* other) {
    MainPlayer* runner = MainPlayer::Of(other);
    if (!runner) return;
    auto* ui = UIManager::Instance();
    if (ui) ui->PlayKeySound();
    CurrencyUI* counter = ui ? ui->currency() : nullptr;
    if (counter && counter->keyPrefab) {
        auto* icon = wm::Instantiate(counter->keyPrefab.get(), counter->transform());
        // Without a camera the icon stays where it was created.
        if (runner->camera) icon->transform()->SetPosition(runner->camera->WorldToScreenPoint(transform()->position()));
        icon->SetActive(true);
    }
    gameObject()->SetActive(false);
}

}  // namespace RunnerGame
