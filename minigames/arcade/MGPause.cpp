/*
 * Ends a pause in one of two ways. Resuming restores time and sound here and reopens the input
 * gate a second later; leaving restores time and hands the rest to the shell.
 */
#include "minigames/arcade/MGPause.h"

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/time/Time.h"
#include "minigames/arcade/MGUIController.h"

WM_REGISTER_COMPONENT(MGPause)

void MGPause::BindMethods(wm::MethodTable& t) {
    t.Add("HidePanel", &MGPause::HidePanel);
    t.Add("OnResume", &MGPause::OnResume);
    t.Add("SetPoup", &MGPause::SetPoup);
    t.Add("OnMainMenuClick", &MGPause::OnMainMenuClick);
}

void MGPause::HidePanel() {
    if (auto* manager = StoreManager::Instance()) manager->PlayClickSound();
    gameObject()->SetActive(false);
}

void MGPause::OnResume() {
    HidePanel();
    wm::Time::SetTimeScale(1);
    wm::AudioListener::SetPause(false);
    Invoke("SetPoup", 1);
}

void MGPause::SetPoup() { VariableConstants::IS_MINIGAME_POPUP_CLOSE = true; }

void MGPause::OnMainMenuClick() {
    HidePanel();
    // ReturnFromPause un-pauses the listener but never touches the time scale, so that has to be
    // restored here.
    wm::Time::SetTimeScale(1);
    MGUIController::ReturnFromPause();
}
