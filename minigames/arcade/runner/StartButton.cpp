/*
 * Raises the level start event, to which the movement, animation and UI classes subscribe.
 */
#include "minigames/arcade/runner/StartButton.h"

#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(StartButton)

void StartButton::BindMethods(wm::MethodTable& t) { t.Add("GameStart", &StartButton::GameStart); }

void StartButton::GameStart() { UIManager::ONLevelStart.Raise(); }

}  // namespace RunnerGame
