/*
 * Delays the finish board, then passes it to the shared mini-game shell, and answers the race's
 * menu buttons by opening the level panel or loading a scene. The delay runs through Invoke, which
 * finds its method by name in the bound table.
 */
#include "minigames/arcade/waterslide/GameuiController.h"

#include "core/SetShown.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/scene/SceneManager.h"
#include "minigames/arcade/MGUIController.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(GameuiController)

void GameuiController::BindMethods(wm::MethodTable& t) {
    // ShowBoard invokes this method by the same string, so the two names must change together.
    t.Add("ShowPanelLeaderboard", &GameuiController::ShowPanelLeaderboard);
    t.Add("onPlaybuttonPress", &GameuiController::onPlaybuttonPress);
    t.Add("onbackbuttonPress", &GameuiController::onbackbuttonPress);
    t.Add("OnlvlBtnPress", &GameuiController::OnlvlBtnPress);
}

void GameuiController::visit(wm::FieldVisitor& v) {
    v.field("levelsPanel", levelsPanel);
    v.field("backButton", backButton);
}

void GameuiController::ShowBoard() { Invoke("ShowPanelLeaderboard", kBoardDelay); }

void GameuiController::ShowPanelLeaderboard() {
    // The back button appears even when no shell exists; in that case the panel is skipped and an
    // error is logged.
    SetShown(backButton.get(), true);
    if (auto* shell = MGUIController::Instance())
        shell->ShowCompletePanel();
    else
        wm::Log::Error("the water slide finished in a scene without the mini-game shell");
}

void GameuiController::onPlaybuttonPress() { SetShown(levelsPanel.get(), true); }

void GameuiController::onbackbuttonPress() { wm::SceneManager::LoadSceneAsync(0); }

void GameuiController::OnlvlBtnPress(int levelno) { wm::SceneManager::LoadScene(levelno); }

}  // namespace WaterSlide
