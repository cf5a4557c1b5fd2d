#include "frontend/MiniGamePopup.h"

#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(MiniGamePopup)

void MiniGamePopup::visit(wm::FieldVisitor& v) {
    v.field("hud", hud);
    v.field("pauseButton", pauseButton);
}

void MiniGamePopup::ShowPopup(int miniGame, std::function<void()> onPopupClose) {
    onClose = std::move(onPopupClose);
    shownGame = miniGame;
    VariableConstants::IS_PLAYING_MINIGAME = true;
    if (hud) hud->SetActive(true);
    gameObject()->SetActive(true);
}

void MiniGamePopup::SetPauseButtonListener(std::function<void()> listener) {
    if (!pauseButton) return;
    pauseButton->onClick.RemoveAllListeners();
    pauseButton->onClick.AddListener(std::move(listener));
}

void MiniGamePopup::CloseHUD() {
    if (hud) hud->SetActive(false);
}
