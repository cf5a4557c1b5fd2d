/*
 * Sets the loading canvas background and ties the ad banners to the time the canvas is enabled.
 * OnEnable starts a coroutine that waits for a loaded banner, and OnDisable cancels that wait and
 * takes the banners down.
 */
#include "core/LoadingScreenManager.h"

#include "core/AdService.h"
#include "core/FrontendCalls.h"
#include "core/Plug.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"

WM_REGISTER_COMPONENT(LoadingScreenManager)

void LoadingScreenManager::Start() {
    StoreManager* game = StoreManager::Instance();
    const int screenClass = VariableConstants::DEVICE_RESULATION_ID;
    if (game && bg && screenClass >= 0 && screenClass < static_cast<int>(game->bgs.size()))
        bg->sprite = game->bgs[screenClass];
}

void LoadingScreenManager::OnEnable() {
    if (Plug<AdService>::Get()) waiting_ = StartCoroutine(ShowBannersWhenLoaded());
}

wm::Coroutine LoadingScreenManager::ShowBannersWhenLoaded() {
    // The service is fetched anew at each check, and its absence also ends the wait, so it has to
    // be tested again afterwards.
    co_await wm::WaitUntil{[] {
        AdService* ads = Plug<AdService>::Get();
        return !ads || ads->IsBannerAdLoaded();
    }};
    AdService* ads = Plug<AdService>::Get();
    if (!ads) co_return;
    ads->ToggleGameplayBanner(true);
    // The flag flips only once a banner has loaded, so a showing that is closed earlier does not
    // count as the first.
    if (isFirstTime) {
        wm::Log::Info("IsfirstTime");
        isFirstTime = false;
    } else {
        wm::Log::Info("IsfirstTimeDone");
        ads->ShowMediumRectangleBanner(true);
    }
}

void LoadingScreenManager::OnDisable() {
    // Stopping the wait first keeps a late banner from appearing after the canvas is gone.
    StopCoroutine(waiting_);
    waiting_ = 0;
    AdService* ads = Plug<AdService>::Get();
    if (!ads) return;
    if (!FrontendCalls::InHomeMenu()) ads->HideBanerAd();  // the home scene keeps its banner
    ads->ShowMediumRectangleBanner(false);
}
