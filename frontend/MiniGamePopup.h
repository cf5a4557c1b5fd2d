#pragma once
// The mini-game start popup with its HUD, as far as the game manager calls it.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"

class MiniGamePopup : public wm::MonoBehaviour {
    WM_COMPONENT(MiniGamePopup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> hud;
    wm::Ref<wm::Button> pauseButton;
    std::function<void()> onClose;
    int shownGame = -1;

    // Marks a mini-game as playing, shows the HUD and the popup; `onClose` runs when it closes.
    void ShowPopup(int miniGame, std::function<void()> onPopupClose);
    // The pause button gets `listener` as its only listener.
    void SetPauseButtonListener(std::function<void()> listener);
    void CloseHUD();
};
