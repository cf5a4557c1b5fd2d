#pragma once
// The mini-game start popup with its HUD, as far as the game manager calls it.

#include <functional>

#include "core/MiniGameHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"

class MiniGamePopup : public wm::MonoBehaviour, public MiniGameHud {
    WM_COMPONENT(MiniGamePopup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> hud;
    wm::Ref<wm::Button> pauseButton;
    std::function<void()> onClose;
    int shownGame = -1;

    void ShowPopup(int miniGame, std::function<void()> onPopupClose) override;
    void SetPauseButtonListener(std::function<void()> listener) override;
    void CloseHUD() override;
};
