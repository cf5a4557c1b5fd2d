#pragma once
// The dialog hub of the hospital and shopping scenes: shows the message canvas's dialogs
// and turns every button press into one CallbackType for the running chapter controller.

#include <string>

#include "core/DialogHub.h"
#include "engine/ui/Image.h"

class DialogUtils : public DialogHub<DialogUtils> {
    WM_COMPONENT(DialogUtils, DialogHub<DialogUtils>)
    friend class DialogHub<DialogUtils>;

public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    Obj level_panel_iphone, level_panel_ipad, more_games_panel, HomeMenu;
    wm::Ref<wm::Image> btnSound;
    std::string soundEnabledImage, soundDisabledImage;
    bool showPauseDialog = true;
    bool muted = false;

    static inline int is_retrying = 0;
    static inline bool checkTaskItem = true;

    void ShowPanel(DialogTypes::Panel_Type type);
    static void SetMessage(int id);
    void OnButtonHomeSound();
    void SetSoundButtonSprite(int state);
    void OnButtonPause();
    void OnButtonResume();
    void OnButtonGameOverSkip();
    void OnRetryDialogYes();
    void GiveMoreTime();
    void OnMoreGamesYes();
    void OnMoreGamesNo();
    static void SetMessegeDone();
    // A controller sets a level up: no game over is up any more.
    static void OnLevelSetUp() { isGameOvered = false; }

    static void Reset();

private:
    void ShowOtherKind(DT type);
    void LeaveHomeMenu() { Hide(HomeMenu); }
    // The game-over panel closes, and with it the game over.
    void HideGameOver() {
        Hide(gameOverPanel);
        isGameOvered = false;
    }
};
