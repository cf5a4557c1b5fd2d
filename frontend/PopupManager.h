#pragma once
// The sliding message popup, as far as the game manager calls it: shows a title and a
// message and runs the close action when it is dismissed.

#include <functional>
#include <string>

#include "core/MessagePopup.h"
#include "engine/core/MonoBehaviour.h"

class PopupManager : public wm::MonoBehaviour, public MessagePopup {
    WM_COMPONENT(PopupManager, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);

    std::string title, message;
    std::function<void()> onClose;

    void ShowPopup(const std::string& popupTitle, const std::string& popupMessage, std::function<void()> close) override;
    void Close();
};
