#pragma once
// The ad layer, as far as the game core calls it today: it has no ad to show.

#include <functional>

#include "core/Singleton.h"

enum class AdFailedType { NETWORK_ERROR = 0, LOAD_ERROR = 1 };

class AdManager_Intersititial : public Singleton<AdManager_Intersititial> {
    WM_COMPONENT(AdManager_Intersititial, Singleton<AdManager_Intersititial>)
public:
    // No interstitial is ready: the completion runs at once.
    static void ShowInterAd(const std::function<void()>& onAdClose);
    // No rewarded ad is ready: the failure is reported at once, nothing else runs.
    static void ShowRewardedAd(const std::function<void()>& onStart, const std::function<void(bool)>& onClose,
                               const std::function<void(AdFailedType)>& onFailed);
    // Whether an interstitial is ready to show.
    static bool IsInterstitialAdReady() { return false; }
};
