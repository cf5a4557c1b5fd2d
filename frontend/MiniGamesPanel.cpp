#include "frontend/MiniGamesPanel.h"

#include "core/DeepLinkManager.h"
#include "core/FrontendCalls.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "frontend/HomePanel.h"
#include "player/UIManager.h"
#include "services/AdManager_Intersititial.h"

WM_REGISTER_COMPONENT(MiniGamesPanel)

namespace {
// Core asks through its own calls; these are the MiniGamesPanel's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::PressMiniGame.Set(&OnComponent<&MiniGamesPanel::OnMiniGamePressed, int>);
}  // namespace

void MiniGamesPanel::OnMiniGamePressed(int index) { VariableConstants::CURRENT_MINI_GAME = index; }

void MiniGamesPanel::OnBackPressed() {
    if (auto* game = StoreManager::Instance()) game->PlayClickSound();
    // A deep link's choice is spent once the player leaves the panel.
    if (auto* links = DeepLinkManager::Instance()) links->selectedMinigameIndex = -1;
    AdManager_Intersititial* ads = AdManager_Intersititial::Instance();
    if (ads && !HomePanel::Instance()) ads->HideBanerAd();
    if (auto* ui = UIManager::Instance()) ui->ChangeCameraFarValue(UIManager::previous_cam_far_val);
    gameObject()->SetActive(false);
    const auto resume = [] {
        if (StoreManager::onCloseEventsPanel) StoreManager::onCloseEventsPanel();
    };
    if (ads)
        ads->ShowInterAd(resume);
    else
        resume();
}
