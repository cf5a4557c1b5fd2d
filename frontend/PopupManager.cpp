#include "frontend/PopupManager.h"

WM_REGISTER_COMPONENT(PopupManager)

void PopupManager::BindMethods(wm::MethodTable& t) { t.Add("Close", &PopupManager::Close); }

void PopupManager::ShowPopup(const std::string& popupTitle, const std::string& popupMessage,
                             std::function<void()> close) {
    title = popupTitle;
    message = popupMessage;
    onClose = std::move(close);
    gameObject()->SetActive(true);
}

void PopupManager::Close() {
    gameObject()->SetActive(false);
    if (auto close = std::exchange(onClose, nullptr)) close();
}
