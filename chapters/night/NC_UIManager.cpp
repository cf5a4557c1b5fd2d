/*
 * Shows and hides the night scene's canvases and answers its buttons. Buttons that leave the scene
 * go through StoreManager, while pausing and moving to the next level are passed on to the level
 * manager. The cleaning hint is delayed by Invoke and shares its state through VariableConstants:
 * Is_Cleaning is read when the delay ends, and Ono_Time_loop_Tutorial then records whether the
 * hint was shown.
 */
#include "chapters/night/NC_UIManager.h"

#include "chapters/night/NC_LevelManager.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(NC_UIManager)

namespace {
using VC = VariableConstants;
constexpr int kNightScene = 5;
constexpr int kHomeScene = 8;
constexpr int kHouseScene = 1;

void SwitchTo(int scene) {
    if (auto* manager = StoreManager::Instance()) manager->SwitchScene(kNightScene, scene);
}
}  // namespace

// Invoke and CancelInvoke name ShowTutorialImage by string, so that text must match its entry
// here.
void NC_UIManager::BindMethods(wm::MethodTable& t) {
    t.Add("HideCFCanvas", &NC_UIManager::HideCFCanvas);
    t.Add("ShowCFCanvas", &NC_UIManager::ShowCFCanvas);
    t.Add("LevelCompletePanel", &NC_UIManager::LevelCompletePanel);
    t.Add("GameOverPanel", &NC_UIManager::GameOverPanel);
    t.Add("PauseBtn", &NC_UIManager::PauseBtn);
    t.Add("ResumeBtn", &NC_UIManager::ResumeBtn);
    t.Add("HomeBtn", &NC_UIManager::HomeBtn);
    t.Add("RestartGame", &NC_UIManager::RestartGame);
    t.Add("NextSceneBtn", &NC_UIManager::NextSceneBtn);
    t.Add("ShowTutorialImage", &NC_UIManager::ShowTutorialImage);
}

void NC_UIManager::visit(wm::FieldVisitor& v) {
    v.field("pausePanel", pausePanel);
    v.field("levelPanel", levelPanel);
    v.field("gameOverPanel", gameOverPanel);
    v.field("throwObjBtn", throwObjBtn);
    v.field("btnDrop", btnDrop);
    v.field("btnUse", btnUse);
    v.field("CFCanvas", CFCanvas);
    v.field("canvas_cf", canvas_cf);
    v.field("canvas_mini_map", canvas_mini_map);
    v.field("canvas_progress", canvas_progress);
    v.field("canvas_dialog", canvas_dialog);
    v.field("canvas_particles", canvas_particles);
    v.field("canvas_fps", canvas_fps);
    v.field("cleaningProgressHandler", cleaningProgressHandler);
    v.field("cleaning_tutorial_Image", cleaning_tutorial_Image);
}

// CFCanvas is the cover over the controls, so withholding the controls means showing this object,
// and the next method does the reverse.
void NC_UIManager::HideCFCanvas() { SetShown(CFCanvas, true); }
void NC_UIManager::ShowCFCanvas() { SetShown(CFCanvas, false); }
void NC_UIManager::LevelCompletePanel() { SetShown(levelPanel, true); }
void NC_UIManager::GameOverPanel() { SetShown(gameOverPanel, true); }

void NC_UIManager::PauseBtn() {
    wm::Time::SetTimeScale(0);
    if (auto* manager = NC_LevelManager::Instance()) manager->OnPaused();
}

void NC_UIManager::ResumeBtn() { wm::Time::SetTimeScale(1); }
void NC_UIManager::HomeBtn() { SwitchTo(kHomeScene); }
// Restarting goes to the house scene, not straight back into the night scene.
void NC_UIManager::RestartGame() { SwitchTo(kHouseScene); }

void NC_UIManager::NextSceneBtn() {
    if (auto* manager = NC_LevelManager::Instance()) manager->NextLevel();
}

void NC_UIManager::Activate_Loop_Tutorial(bool Activate, float delay) {
    // Dropping the pending call first keeps an older, shorter delay from showing the hint early,
    // or after it was turned off.
    CancelInvoke("ShowTutorialImage");
    VC::Ono_Time_loop_Tutorial = false;
    if (!Activate) return SetShown(cleaning_tutorial_Image, false);
    Invoke("ShowTutorialImage", delay);
}

// Once the player has touched the cleaning joystick the hint stays away.
void NC_UIManager::ShowTutorialImage() {
    const bool show = !VC::Is_Cleaning;
    SetShown(cleaning_tutorial_Image, show);
    VC::Ono_Time_loop_Tutorial = show;
}

void NC_UIManager::ShowPlayCanvases(bool shown) {
    for (const Obj* canvas : {&canvas_progress, &canvas_fps, &canvas_mini_map, &canvas_cf}) SetShown(*canvas, shown);
    // The dialog canvas is hidden in both cases, so showing the play canvases also closes it.
    SetShown(canvas_dialog, false);
}
