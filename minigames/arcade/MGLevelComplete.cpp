/*
 * Fills up to three text fields with a round's result and offers button handlers that load a scene
 * or hide the panel. ShowPanel writes the texts and leaves the object's active state alone, while
 * HideUI switches the whole object off.
 */
#include "minigames/arcade/MGLevelComplete.h"

#include <string>

#include "engine/scene/SceneManager.h"

WM_REGISTER_COMPONENT(MGLevelComplete)

void MGLevelComplete::BindMethods(wm::MethodTable& t) {
    t.Add("NextLevel", &MGLevelComplete::NextLevel);
    t.Add("Retry", &MGLevelComplete::Retry);
    t.Add("Home", &MGLevelComplete::Home);
    t.Add("HideUI", &MGLevelComplete::HideUI);
    t.Add("DoubCoins", &MGLevelComplete::DoubCoins);
}

void MGLevelComplete::visit(wm::FieldVisitor& v) {
    v.field("txtTitle", txtTitle);
    v.field("txtDescription", txtDescription);
    v.field("txtDescriptionOpponent", txtDescriptionOpponent);
}

void MGLevelComplete::ShowPanel(bool isWin, int playerCount, int opponentCount) {
    // Each text is optional, so a panel lacking one still fills the others.
    if (txtDescription) txtDescription->text = "Mother  collectd  Diapers: " + std::to_string(playerCount);
    if (txtDescriptionOpponent)
        txtDescriptionOpponent->text = "Opponent collectd Diapers: " + std::to_string(opponentCount) + " diapers!";
    if (txtTitle) txtTitle->text = isWin ? "You Win!" : "You Lose!";
}

void MGLevelComplete::NextLevel() { wm::SceneManager::LoadScene(8); }

// Reloading by the active scene's own index keeps this handler independent of which mini-game it
// sits in.
void MGLevelComplete::Retry() { wm::SceneManager::LoadScene(wm::SceneManager::GetActiveScene().buildIndex()); }

void MGLevelComplete::Home() { wm::SceneManager::LoadScene(0); }

void MGLevelComplete::HideUI() { gameObject()->SetActive(false); }
