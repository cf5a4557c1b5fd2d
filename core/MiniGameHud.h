#pragma once
// The mini-game start popup and its HUD as the game manager drives them; the front end's
// popup implements it, so core holds it without including the front end.

#include <functional>

class MiniGameHud {
public:
    virtual ~MiniGameHud() = default;
    // Marks a mini-game as playing, shows the HUD and the popup; `onPopupClose` runs when it closes.
    virtual void ShowPopup(int miniGame, std::function<void()> onPopupClose) = 0;
    // The pause button gets `listener` as its only listener.
    virtual void SetPauseButtonListener(std::function<void()> listener) = 0;
    virtual void CloseHUD() = 0;
};
