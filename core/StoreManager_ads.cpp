// The game manager's ad check: makes the ad layer from its prefab when the scenes hold none,
// otherwise asks it for an interstitial (which starts a load when none is ready).

#include "core/AdService.h"
#include "core/Plug.h"
#include "core/StoreManager.h"
#include "engine/resources/Resources.h"

void StoreManager::CheckAd() {
    if (AdService* ads = Plug<AdService>::Get()) {
        ads->isInterstitialAdLoaded();
        return;
    }
    if (adPrefab) adObj = wm::Instantiate(adPrefab);
}
