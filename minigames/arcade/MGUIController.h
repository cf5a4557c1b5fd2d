#pragma once
// The shell every mini-game scene carries: start popup, input gate, pause, hand-over to the
// level-complete screen and the way back through the relay. Operations are split over
// MGUIController.cpp (start, gate, pause, hand-over) and MGUIController_return.cpp (the
// way back and the result rows).

#include <string>

#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "minigames/arcade/Singleton.h"

class MGUIController : public DiaperGame::Singleton<MGUIController> {
    WM_COMPONENT(MGUIController, DiaperGame::Singleton<MGUIController>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> completePanel, pausePanel, minigameCamera, minigameCanvas;
    static inline bool IS_PLAYER_WIN = false;  // reset with the world's static state
    wm::EventList onMiniGamePopup;

    void Start() override;
    void setpopupbool();
    void ShowPausePanel();
    void ShowLocalCompletePanel(bool isWin, int playerCount, int opponentCount);
    void ShowCompletePanel();
    void ShowLevelComplete();
    void Show_LC_Dialog();
    void HideCameraAndUI();
    void ShowCameraAndUI();
    void OnBackPressed();

    // The pause panel's way out (MGPause.OnMainMenuClick): HUD hidden, then the return.
    static void ReturnFromPause();

private:
    void OnPopupClosed();
    void OnCompletedNext();
    void SetCameraEnabled(bool enabled);
    // The plan scene's build index, or -1 when the story position is unusable.
    static int PlanScene();
    // Leaves by the relay; the listener is un-paused first so the next scene is heard.
    static void SwitchTo(int scene);
};
