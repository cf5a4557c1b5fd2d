/*
 * Records the home scene's index before asking for the switch to it; without a StoreManager the
 * index is still set and the HUD still hides.
 */
#include "frontend/MiniGameHUD.h"

#include "core/StoreManager.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(MiniGameHUD)

namespace {
constexpr int kHomeScene = 8;
}  // namespace

void MiniGameHUD::BindMethods(wm::MethodTable& t) {
    t.Add("OnBackPressed", &MiniGameHUD::OnBackPressed);
}

void MiniGameHUD::OnBackPressed() {
    StoreManager* game = StoreManager::Instance();
    if (game) game->PlayClickSound();
    VariableConstants::CURRENT_SCENE_INDEX = kHomeScene;
    if (game) game->SwitchScene(kHomeScene);
    gameObject()->SetActive(false);
}
