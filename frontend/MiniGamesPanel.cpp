#include "frontend/MiniGamesPanel.h"

#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(MiniGamesPanel)

void MiniGamesPanel::OnMiniGamePressed(int index) { VariableConstants::CURRENT_MINI_GAME = index; }
