/*
 * Handles the rank panel's Back button in a fixed order: click sound, the pending close action, a
 * fresh badge calculation, hiding the panel, then an interstitial. The other two methods just hide
 * or destroy the object.
 */
#include "frontend/RankDetailPanel.h"

#include "core/AdService.h"
#include "core/Plug.h"
#include "core/StoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frontend/HomePanel.h"

WM_REGISTER_COMPONENT(RankDetailPanel)

void RankDetailPanel::BindMethods(wm::MethodTable& t) {
    t.Add("OnBackPresssed", &RankDetailPanel::OnBackPresssed);
    t.Add("DisableThisObject", &RankDetailPanel::DisableThisObject);
    t.Add("DestroyThis", &RankDetailPanel::DestroyThis);
}

void RankDetailPanel::OnBackPresssed() {
    if (StoreManager* game = StoreManager::Instance()) {
        game->PlayClickSound();
        // The close action runs once: the next opening brings its own.
        if (auto close = std::exchange(game->badDetailCloseAction, nullptr)) close();
        game->CalculateBadgeDetails();
    }
    gameObject()->SetActive(false);
    // With no home panel present, Back ends here and no ad is requested.
    if (!HomePanel::Instance()) return;
    if (auto* ads = Plug<AdService>::Get()) ads->ShowInterAd(nullptr);
}

void RankDetailPanel::DisableThisObject() { gameObject()->SetActive(false); }

// The object is gone when this returns, so nothing may use it afterwards.
void RankDetailPanel::DestroyThis() { wm::DestroyImmediate(gameObject()); }
