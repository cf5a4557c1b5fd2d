#pragma once
// Keeps a rewarded-ad button usable exactly while a rewarded ad is ready, checking every 5 s.

#include "engine/core/MonoBehaviour.h"

class AdChecker : public wm::MonoBehaviour {
    WM_COMPONENT(AdChecker, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    static constexpr float kInterval = 5;

    void OnEnable() override;
    void OnDisable() override;
    void CheckAd();
    // Whether the ad layer exists and has a rewarded ad loaded.
    static bool RewardedReady();
};
