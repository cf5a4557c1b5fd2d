/*
 * Buys one slot of stack capacity: it finds the coin counter and the runner's stack through their
 * singletons, takes the payment, then raises the capacity and saves it.
 */
#include "minigames/arcade/runner/UpgradeButton.h"

#include "minigames/arcade/runner/CurrencyUI.h"
#include "minigames/arcade/runner/MainPlayer.h"
#include "minigames/arcade/runner/RunnerPrefKeys.h"
#include "minigames/arcade/runner/StackController.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(UpgradeButton)

void UpgradeButton::BindMethods(wm::MethodTable& t) {
    t.Add("IncreaseMaxStackAmount", &UpgradeButton::IncreaseMaxStackAmount);
}

void UpgradeButton::IncreaseMaxStackAmount() {
    auto* ui = UIManager::Instance();
    CurrencyUI* counter = ui ? ui->currency() : nullptr;
    auto* runner = MainPlayer::Instance();
    StackController* stack = runner ? runner->stackController() : nullptr;
    // The payment is tested last, so a missing counter or stack ends the call before any gold is
    // asked for.
    if (!counter || !stack || !counter->DecreaseGoldAmount()) return;
    stack->SetCapacity(stack->maxStackCount + 1);
    RunnerPrefKeys::SetMaxStackAmount(stack->maxStackCount);
}

}  // namespace RunnerGame
