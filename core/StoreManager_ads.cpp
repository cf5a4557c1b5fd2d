// The game manager's ad check: makes the ad layer from its prefab when the scenes hold none,
// otherwise asks it for an interstitial (which starts a load when none is ready).

#include "core/StoreManager.h"
#include "engine/resources/Resources.h"
#include "services/AdManager_Intersititial.h"

void StoreManager::CheckAd() {
    if (AdManager_Intersititial* ads = AdManager_Intersititial::Instance()) {
        ads->isInterstitialAdLoaded();
        return;
    }
    if (adPrefab) adObj = wm::Instantiate(adPrefab);
}
