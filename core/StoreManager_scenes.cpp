// Scene switching: the relayed switch through "SceneSwitcher", direct loads, loads of
// addressable scenes by name, and the additive swap of two named scenes.

#include "core/ServiceCalls.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

// Changes scenes in several ways. The relayed switch notes the target and loads "SceneSwitcher",
// and it works only from the scene indexes accepted here; the others load a scene by index or
// name, or swap two named scenes additively. The relayed and by-name switches first call
// CoverSceneChange, which puts up the loading bar, closes the store and stops image downloads.
bool StoreManager::RelayAccepts(int index) {
    return (index >= 0 && index <= 6) || index == 8 || (index >= 11 && index <= 23);
}

void StoreManager::SwitchScene(int c_scene) {
    // The test is on the scene being left, not on c_scene; from a scene such as 7 or 9 the call
    // does nothing.
    if (!RelayAccepts(VariableConstants::CURRENT_SCENE_INDEX)) return;
    scene_no = c_scene;
    // The relay scene is loaded without arguments, so the target has to be stored before the load.
    wm::PlayerPrefs::SetInt(VariableConstants::SCENE_NO, c_scene);
    CoverSceneChange(5);
    // Scene 5 gets light type 1 and every other target gets 0.
    VariableConstants::SetLightType(c_scene == 5 ? 1 : 0);
    wm::SceneManager::LoadScene("SceneSwitcher");
}

// The first argument is ignored, and no loading cover is put up.
void StoreManager::SwitchScene(int, int sceneToLoad) { wm::SceneManager::LoadScene(sceneToLoad); }

void StoreManager::SwitchSceneS(const std::string& c_scene) {
    CoverSceneChange(4);
    VariableConstants::ADDRESSABLE_SCENE_NAME = c_scene;
    if (auto op = wm::SceneManager::LoadSceneAsync(c_scene, wm::LoadSceneMode::Single)) op->priority = 100;
}

void StoreManager::CoverSceneChange(float barSeconds) {
    ShowLoadingCanvas2(barSeconds, nullptr);
    HideStoreCanvas(false);
    ServiceCalls::StopImageDownload();
}

void StoreManager::SwitchScene(const std::string& sceneToUnload, const std::string& sceneToLoad) {
    // Ends a swap still in progress, so two of them cannot load and unload in turns.
    StopCoroutine(swapRoutine);
    swapRoutine = StartCoroutine(NamedSwap(sceneToUnload, sceneToLoad));
}

void StoreManager::SwitchHouseScene(bool toNight) {
    if (toNight)
        SwitchScene(std::string("House"), std::string("HouseNight"));
    else
        SwitchScene(std::string("HouseNight"), std::string("House"));
}

wm::Coroutine StoreManager::NamedSwap(std::string sceneToUnload, std::string sceneToLoad) {
    // The old scene is fully gone before the new one starts to load, so the two are not held
    // together. An empty name skips this step.
    if (!sceneToUnload.empty() && sceneToUnload != sceneToLoad) {
        if (auto unload = wm::SceneManager::UnloadSceneAsync(sceneToUnload))
            while (!unload->isDone()) co_await wm::WaitForEndOfFrame{};
    }
    if (sceneToLoad.empty()) co_return;
    auto load = wm::SceneManager::LoadSceneAsync(sceneToLoad, wm::LoadSceneMode::Additive);
    if (!load) co_return;
    while (!load->isDone()) co_await wm::WaitForEndOfFrame{};
    // Done only after the load has finished, because the scene must be loaded before it can be
    // made active.
    wm::SceneManager::SetActiveScene(wm::SceneManager::GetSceneByName(sceneToLoad));
}
