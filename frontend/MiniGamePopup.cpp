/*
 * Fills and shows the start popup for one mini-game and keeps the caller's callback until it
 * closes. OK and the timed auto-hide both end in OnPopupClose, so either route hides the popup and
 * runs the callback.
 */
#include "frontend/MiniGamePopup.h"

#include <utility>

#include "core/SetShown.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(MiniGamePopup)

void MiniGamePopup::BindMethods(wm::MethodTable& t) { t.Add("OnPopupClose", &MiniGamePopup::OnPopupClose); }

void MiniGamePopup::visit(wm::FieldVisitor& v) {
    v.field("popupObject", popupObject);
    v.field("hud", hud);
    v.field("btnOk", btnOk);
    v.field("pauseButton", pauseButton);
    v.field("txtTitle", txtTitle);
    v.field("txtMsg", txtMsg);
    v.field("msgs", msgs);
    v.field("isAutoHide", isAutoHide);
    v.field("delayTimeAutoHide", delayTimeAutoHide);
}

void MiniGamePopup::OnEnable() {
    if (!isAutoHide) return;
    // With auto-hide on, the timer replaces the OK button, which is hidden.
    SetShown(btnOk, false);
    Invoke("OnPopupClose", delayTimeAutoHide);
}

// A popup closed early must not close itself again once shown for the next game.
void MiniGamePopup::OnDisable() {
    CancelInvoke("OnPopupClose");
}

void MiniGamePopup::ShowPopup(int miniGame, std::function<void()> onPopupClose) {
    onClose = std::move(onPopupClose);
    shownGame = miniGame;
    VariableConstants::IS_PLAYING_MINIGAME = true;
    SetShown(hud, true);
    // An id outside `msgs` still opens the popup, with whatever texts it had before.
    if (miniGame >= 0 && miniGame < static_cast<int>(msgs.size())) {
        if (txtTitle) txtTitle->text = msgs[miniGame].title;
        if (txtMsg) txtMsg->text = msgs[miniGame].description;
    }
    Popup()->SetActive(true);
}

void MiniGamePopup::SetPauseButtonListener(std::function<void()> listener) {
    if (!pauseButton) return;
    pauseButton->onClick.RemoveAllListeners();
    pauseButton->onClick.AddListener(std::move(listener));
}

void MiniGamePopup::CloseHUD() {
    SetShown(hud, false);
}

void MiniGamePopup::OnPopupClose() {
    Popup()->SetActive(false);
    // The member is emptied before the call, so a callback that opens the popup again can store a
    // new callback without losing it.
    if (auto close = std::exchange(onClose, nullptr)) close();
}
