/*
 * Sends a key icon to the key image once, from Start, then hides it and adds one key. Start does
 * not run again when an object is re-enabled, so each key needs a fresh icon.
 */
#include "minigames/arcade/runner/MoveToKeyUI.h"

#include "engine/tween/Tweens.h"
#include "minigames/arcade/runner/CurrencyUI.h"
#include "minigames/arcade/runner/MoveToCurrencyUI.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(MoveToKeyUI)

void MoveToKeyUI::Start() {
    auto* ui = UIManager::Instance();
    CurrencyUI* counter = ui ? ui->currency() : nullptr;
    // With no image to aim at, the tween ends where it began and still calls Land.
    const glm::vec3 to = counter && counter->keyImage ? counter->keyImage->position() : transform()->position();
    wm::Tweens::Move(transform(), to, MoveToCurrencyUI::kFlight)
        ->SetEase(wm::Ease::InSine)
        ->SetTarget(this)
        ->OnComplete([this] { Land(); });
}

void MoveToKeyUI::Land() {
    gameObject()->SetActive(false);
    auto* ui = UIManager::Instance();
    CurrencyUI* counter = ui ? ui->currency() : nullptr;
    if (!counter) return;
    // Counted before the image is tested, so a counter without a key image still gets its key.
    counter->IncreaseKeyAmount();
    if (counter->keyImage) wm::Tweens::PunchScale(counter->keyImage.get(), glm::vec3(0.4f), 0.2f, 2, 0.5f);
}

}  // namespace RunnerGame
