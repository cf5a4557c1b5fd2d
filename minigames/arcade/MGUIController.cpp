/*
 * Runs a mini-game from its start popup to the completion dialog. Start closes the input gate and
 * shows the popup; dismissing that opens the gate a second later. Pausing closes the gate again
 * and stops time and sound, which the pause panel later undoes. A finished game starts its
 * particles, waits two seconds and opens the dialog, whose callbacks hide this scene's view and
 * then lead onward.
 */
#include "minigames/arcade/MGUIController.h"

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(MGUIController)

using VC = VariableConstants;

namespace {
const bool reset [[maybe_unused]] =
    wm::StaticReset::Add("MGUIController", [] { MGUIController::IS_PLAYER_WIN = false; });
}

// Delayed calls go by name, so the strings given to Invoke have to match entries here.
void MGUIController::BindMethods(wm::MethodTable& t) {
    t.Add("setpopupbool", &MGUIController::setpopupbool);
    t.Add("ShowPausePanel", &MGUIController::ShowPausePanel);
    t.Add("ShowCompletePanel", &MGUIController::ShowCompletePanel);
    t.Add("ShowLevelComplete", &MGUIController::ShowLevelComplete);
    t.Add("Show_LC_Dialog", &MGUIController::Show_LC_Dialog);
    t.Add("HideCameraAndUI", &MGUIController::HideCameraAndUI);
    t.Add("ShowCameraAndUI", &MGUIController::ShowCameraAndUI);
    t.Add("OnBackPressed", &MGUIController::OnBackPressed);
}

void MGUIController::visit(wm::FieldVisitor& v) {
    v.field("completePanel", completePanel);
    v.field("pausePanel", pausePanel);
    v.field("minigameCamera", minigameCamera);
    v.field("minigameCanvas", minigameCanvas);
    v.field("onMiniGamePopup", onMiniGamePopup);
}

void MGUIController::Start() {
    DiaperGame::Singleton<MGUIController>::Start();
    VC::IS_MINIGAME_POPUP_CLOSE = false;
    if (auto* manager = StoreManager::Instance()) {
        // The callbacks can fire after this object is gone, so they hold a reference they can test
        // instead of a bare this.
        const wm::Ref<MGUIController> self(this);
        manager->SetMiniGamePauseButton([self] {
            if (self) self->ShowPausePanel();
        });
        manager->HideLoadingPanel();
        wm::AudioListener::SetPause(false);
        manager->ShowMiniGameStartPopup([self] {
            if (self) self->OnPopupClosed();
        });
    }
    VC::IS_PLAYING_MINIGAME = true;
}

void MGUIController::OnPopupClosed() {
    wm::AudioListener::SetPause(false);
    Invoke("setpopupbool", 1);
    onMiniGamePopup.Invoke();
    VC::IS_MOTHER_WIN_IN_MINIGAME = false;
    VC::LogFBMiniGameStartEvent();
}

void MGUIController::setpopupbool() { VC::IS_MINIGAME_POPUP_CLOSE = true; }

void MGUIController::ShowPausePanel() {
    if (pausePanel) pausePanel->SetActive(true);
    wm::Time::SetTimeScale(0);
    VC::IS_MINIGAME_POPUP_CLOSE = false;
    wm::AudioListener::SetPause(true);
}

void MGUIController::ShowCompletePanel() {
    if (auto* manager = StoreManager::Instance()) manager->InitCompleteParticles();
    Invoke("ShowLevelComplete", 2);
}

void MGUIController::ShowLevelComplete() { Show_LC_Dialog(); }

void MGUIController::Show_LC_Dialog() {
    // Both reports go out before the manager is checked, so a completion is logged even when no
    // dialog can be shown.
    VC::SendMiniGameCompleteEvent(VC::CURRENT_MINI_GAME);
    VC::LogFBMiniGameCompletedEvent();
    auto* manager = StoreManager::Instance();
    if (!manager) return;
    const wm::Ref<MGUIController> self(this);
    manager->ShowCompleteDialog(
        VC::current_level_id, -1,
        [self] {
            // The manager is fetched again when the callback runs, and the HUD is hidden even if
            // the shell itself no longer exists.
            if (auto* m = StoreManager::Instance()) m->HideMiniGameHUD();
            if (self) self->HideCameraAndUI();
        },
        [] {}, [] {},
        [self] {
            if (self) self->OnCompletedNext();
        },
        nullptr);
}

void MGUIController::SetCameraEnabled(bool enabled) {
    if (!minigameCamera) return;
    // Just the Camera component is switched, so its object and whatever else it carries stay
    // active.
    if (auto* camera = minigameCamera->GetComponent<wm::Camera>()) camera->SetEnabled(enabled);
}

void MGUIController::HideCameraAndUI() {
    SetCameraEnabled(false);
    if (minigameCanvas) minigameCanvas->SetActive(false);
}

void MGUIController::ShowCameraAndUI() { SetCameraEnabled(true); }
