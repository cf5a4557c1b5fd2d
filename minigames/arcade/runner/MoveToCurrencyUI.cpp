/*
 * Flies the icon to the gold image each time its object is enabled, then hides it and adds one
 * coin. A pooled icon therefore flies again on every reuse, and it must be placed before it is
 * activated, because the flight starts where it stands.
 */
#include "minigames/arcade/runner/MoveToCurrencyUI.h"

#include "engine/tween/Tweens.h"
#include "minigames/arcade/runner/CurrencyUI.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(MoveToCurrencyUI)

void MoveToCurrencyUI::OnEnable() {
    auto* ui = UIManager::Instance();
    CurrencyUI* counter = ui ? ui->currency() : nullptr;
    // Without a target the icon flies to its own position, so Land still runs and hides it.
    const glm::vec3 to = counter && counter->goldImage ? counter->goldImage->position() : transform()->position();
    wm::Tweens::Move(transform(), to, kFlight)->SetEase(wm::Ease::InSine)->SetTarget(this)->OnComplete([this] { Land(); });
}

void MoveToCurrencyUI::Land() {
    gameObject()->SetActive(false);
    auto* ui = UIManager::Instance();
    CurrencyUI* counter = ui ? ui->currency() : nullptr;
    if (!counter) return;
    counter->IncreaseGoldAmount();
    if (!counter->goldImage) return;
    const wm::Ref<wm::Transform> icon = counter->goldImage;
    // Icons can land close together, and a punch begun in mid-swing would take the swollen scale
    // as its base.
    icon->SetLocalScale(glm::vec3(1));
    wm::Tweens::PunchScale(icon.get(), glm::vec3(0.4f), 0.1f, 1, 0.5f)->OnComplete([icon] {
        if (icon) icon->SetLocalScale(glm::vec3(1));
    });
}

}  // namespace RunnerGame
