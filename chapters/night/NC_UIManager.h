#pragma once
// The night scene's canvas manager: the play canvases, the cover that withholds the on-screen
// controls, the pause button and the cleaning chores' tutorial hint.

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

class NC_UIManager : public Singleton<NC_UIManager> {
    WM_COMPONENT(NC_UIManager, Singleton<NC_UIManager>)
public:
    using Obj = wm::Ref<wm::GameObject>;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    Obj pausePanel, levelPanel, gameOverPanel, throwObjBtn, btnDrop, btnUse, CFCanvas, canvas_cf, canvas_mini_map,
        canvas_progress, canvas_dialog, canvas_particles, canvas_fps, cleaningProgressHandler, cleaning_tutorial_Image;

    // The cover up: the controls are withheld.
    void HideCFCanvas();
    // The cover lifted: the controls are back.
    void ShowCFCanvas();
    void LevelCompletePanel();
    void GameOverPanel();
    void PauseBtn();
    void ResumeBtn();
    void HomeBtn();
    void RestartGame();
    void NextSceneBtn();
    // A delay still running is dropped; the hint shows `delay` seconds after the last call.
    void Activate_Loop_Tutorial(bool Activate, float delay);
    void ShowTutorialImage();
    // The play canvases, shown or hidden together (the controls canvas also enabled).
    void ShowPlayCanvases(bool shown);
};
