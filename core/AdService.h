#pragma once
// The ad layer as core asks it: interstitials, rewarded ads and banners. The ad manager
// plugs itself in (Plug<AdService>) so core never includes the services above it.

#include <functional>

#include "core/AdFailedType.h"
#include "engine/core/Event.h"

class AdService {
public:
    virtual ~AdService() = default;

    virtual bool isInterstitialAdLoaded() = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    virtual bool IsBannerAdLoaded() const = 0;
    virtual void ShowInterAd(std::function<void()> onAdclose) = 0;
    virtual void ShowRewardedAd(std::function<void()> onShowStart, std::function<void(bool)> onclose,
                                std::function<void(AdFailedType)> onFailedtoShow) = 0;
    // An interstitial standing in for a rewarded ad: onDone(true) once it was shown and has
    // closed, the reward given to the running chapter; onDone(false) when pacing refuses it,
    // none is loaded or it fails to display, and nothing is paid.
    virtual void ShowRewardInterstitial(std::function<void(bool)> onDone) = 0;
    virtual void ToggleGameplayBanner(bool val) = 0;
    virtual void HideBanerAd() = 0;
    virtual void LoadHomeScreenBanner(bool showOnload) = 0;
    virtual void ShowMediumRectangleBanner(bool status) = 0;

    // Raised as a full-screen ad closes and opens, so that the game's sounds step aside.
    static inline wm::Event<> OnAdCloseAudioSettings;
    static inline wm::Event<> OnAdStartAudioSettings;
};
