#pragma once
// The mini-game start popup on the game manager's canvas: the game's title and rules over the
// HUD, closed by OK or by itself after a few seconds, then the shell's callback.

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

    wm::Ref<wm::GameObject> popupObject;  // this object when unset
    wm::Ref<wm::GameObject> hud, btnOk;
    wm::Ref<wm::Button> pauseButton;
    wm::Ref<wm::Text> txtTitle, txtMsg;
    std::vector<MGPopupMsg> msgs;  // by mini-game id
    bool isAutoHide = false;
    float delayTimeAutoHide = 3;
    std::function<void()> onClose;
    int shownGame = -1;

    void ShowPopup(int miniGame, std::function<void()> onPopupClose) override;
    void SetPauseButtonListener(std::function<void()> listener) override;
    void CloseHUD() override;
    // The popup's OK button and the auto-hide: hides the popup, then the kept callback, once.
    void OnPopupClose();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    wm::GameObject* Popup() { return popupObject ? popupObject.get() : gameObject(); }
};
