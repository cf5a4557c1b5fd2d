#include "frontend/MiniGamePopup.h"

#include <utility>

#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(MiniGamePopup)

void MiniGamePopup::BindMethods(wm::MethodTable& t) { t.Add("OnPopupClose", &MiniGamePopup::OnPopupClose); }

void MiniGamePopup::visit(wm::FieldVisitor& v) {
    v.field("hud", hud);
    v.field("pauseButton", pauseButton);
    v.field("txtTitle", txtTitle);
    v.field("txtMsg", txtMsg);
    v.field("msgs", msgs);
}

void MiniGamePopup::ShowPopup(int miniGame, std::function<void()> onPopupClose) {
    onClose = std::move(onPopupClose);
    shownGame = miniGame;
    VariableConstants::IS_PLAYING_MINIGAME = true;
    if (hud) hud->SetActive(true);
    if (miniGame >= 0 && miniGame < static_cast<int>(msgs.size())) {
        if (txtTitle) txtTitle->text = msgs[miniGame].title;
        if (txtMsg) txtMsg->text = msgs[miniGame].description;
    }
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

void MiniGamePopup::OnPopupClose() {
    gameObject()->SetActive(false);
    if (auto close = std::exchange(onClose, nullptr)) close();
}
