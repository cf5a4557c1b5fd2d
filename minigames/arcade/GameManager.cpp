/*
 * Counts the items left in the piles, reveals objects held back until play begins, and judges the
 * race by comparing counters. Start stores the count in a static that outlives the component,
 * which is why a reset hook clears it.
 */
#include "minigames/arcade/GameManager.h"

#include "core/SetShown.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/MethodTable.h"
#include "engine/core/StaticReset.h"
#include "minigames/arcade/stacking/PlayerManager.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(GameManager)

namespace {
const bool reset [[maybe_unused]] = wm::StaticReset::Add("DiaperGame.GameManager", [] { GameManager::numberOfDiapers = 0; });
}

void GameManager::BindMethods(wm::MethodTable& t) { t.Add("ShowHeldBack", &GameManager::ShowHeldBack); }

void GameManager::visit(wm::FieldVisitor& v) {
    v.field("heldBack", heldBack);
    v.field("remainingCots", remainingCots);
    v.field("diaperParent", diaperParent);
    v.field("allPlayers", allPlayers);
    v.field("MaxText", MaxText);
}

void GameManager::Start() {
    Singleton::Start();
    moveCam = false;
    numberOfDiapers = GetDiapersCount();
    SetShown(MaxText.get(), false);
}

void GameManager::ShowHeldBack() {
    for (const auto& object : heldBack) SetShown(object, true);
}

int GameManager::GetDiapersCount() const {
    if (!diaperParent) return 0;
    int count = 0;
    // The direct children are the piles and their children the items, so piles of 4, 0 and 5 give
    // 9.
    for (const wm::Transform* pile : diaperParent->transform()->children()) count += pile->childCount();
    return count;
}

bool GameManager::IsPlayerWinner() const {
    // Without a player in slot 0 there is nothing to compare against, and the result is a win.
    if (allPlayers.empty() || !allPlayers[0]) return true;
    for (size_t i = 1; i < allPlayers.size(); ++i)
        if (allPlayers[i] && allPlayers[i]->playerCounter > allPlayers[0]->playerCounter) return false;
    return true;
}

}  // namespace DiaperGame
