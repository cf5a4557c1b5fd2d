/*
 * Answers the runner's touch with a sound and a pooled icon placed where the coin appears on
 * screen, then switches the coin off. The count is not raised here.
 */
#include "minigames/arcade/runner/CoinController.h"

#include "minigames/arcade/runner/CurrencyUI.h"
#include "minigames/arcade/runner/MainPlayer.h"
#include "minigames/arcade/runner/PoolManager.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(CoinController)

void CoinController::OnTriggerEnter(wm::Collider* other) {
    MainPlayer* runner = MainPlayer::Of(other);
    if (!runner) return;
    auto* ui = UIManager::Instance();
    if (ui) ui->PlayCoinSound();
    CurrencyUI* counter = ui ? ui->currency() : nullptr;
    // Without a camera the icon starts at the origin.
    const glm::vec3 at = runner->camera ? runner->camera->WorldToScreenPoint(transform()->position()) : glm::vec3(0);
    // Pooled icons take the prefab's rotation, or none when it is missing.
    const glm::quat turn = counter && counter->goldPrefab ? counter->goldPrefab->transform()->rotation() : glm::quat(1, 0, 0, 0);
    if (auto* pool = PoolManager::Instance())
        if (auto* icon = pool->GetPooledObject(at, turn)) icon->SetActive(true);
    // The coin goes even if no icon could be had.
    gameObject()->SetActive(false);
}

}  // namespace RunnerGame
