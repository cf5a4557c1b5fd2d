#pragma once
// The mini-game start popup with its HUD, as far as the game manager calls it.

#include <functional>
#include <string>
#include <vector>

#include "core/MiniGameHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The start popup's title and text of one mini-game.
struct MGPopupMsg {
    std::string title, description;
    void visit(wm::FieldVisitor& v) {
        v.field("title", title);
        v.field("description", description);
    }
};

class MiniGamePopup : public wm::MonoBehaviour, public MiniGameHud {
    WM_COMPONENT(MiniGamePopup, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> hud;
    wm::Ref<wm::Button> pauseButton;
    wm::Ref<wm::Text> txtTitle, txtMsg;
    std::vector<MGPopupMsg> msgs;  // by mini-game id
    std::function<void()> onClose;
    int shownGame = -1;

    void ShowPopup(int miniGame, std::function<void()> onPopupClose) override;
    void SetPauseButtonListener(std::function<void()> listener) override;
    void CloseHUD() override;
    // The popup's OK button: hides the popup, then the kept callback, once.
    void OnPopupClose();
};
