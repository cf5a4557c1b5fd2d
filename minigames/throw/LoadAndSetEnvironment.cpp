/*
 * Counts the active opponents in this object's branch once, at Start, and adds them to the game
 * manager's tally before showing it.
 */
#include "minigames/throw/LoadAndSetEnvironment.h"


#include "minigames/throw/GameManager.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(LoadAndSetEnvironment)

namespace {
// An inactive node ends its whole branch; otherwise the node itself counts along with its
// children.
int CountActiveOpponents(wm::Transform* t) {
    if (!t->gameObject()->activeInHierarchy()) return 0;
    int count = t->gameObject()->GetComponent<OpponentController>() ? 1 : 0;
    for (int i = 0; i < t->childCount(); ++i) count += CountActiveOpponents(t->GetChild(i));
    return count;
}
}  // namespace

void LoadAndSetEnvironment::Start() {
    auto* manager = GameManager::Instance();
    if (!manager) return;
    // Added to what is there: with 2 already alive and 3 here, both numbers become 5.
    manager->aliveOpponents += CountActiveOpponents(transform());
    manager->totalOpponents = manager->aliveOpponents;
    if (auto* ui = UiManager::Instance()) ui->ShowOpponentsCount(manager->aliveOpponents, manager->totalOpponents);
}

}  // namespace ThrowGame
