/*
 * Reads the stored scene number, 0 when none is stored, and after a wait loads that scene.
 */
#include "core/SceneSwitcher.h"

#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

WM_REGISTER_COMPONENT(SceneSwitcher)

void SceneSwitcher::Start() {
    scene_no = wm::PlayerPrefs::GetInt(VariableConstants::SCENE_NO, 0);
    StartCoroutine(Relay());
}

wm::Coroutine SceneSwitcher::Relay() {
    co_await wm::WaitForSeconds{2};
    // Both shared values are set before the load, so the new scene finds them.
    VariableConstants::current_bg_sound_volume = 0.22f;
    VariableConstants::CURRENT_SCENE_INDEX = scene_no;
    wm::SceneManager::LoadScene(scene_no);
}
