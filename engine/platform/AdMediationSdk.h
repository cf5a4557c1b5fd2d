#pragma once
// Stand-in for the ad mediation SDK: initialise, then load and show interstitial,
// rewarded, banner and medium-rectangle ads per ad unit. It really answers, on the main
// thread in later frames, after waits in real time set by AdSettings; every request and
// every answer goes to the platform journal.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/platform/AdTypes.h"

namespace wm {

class AdMediationSdk {
public:
    // The notifications of one ad format; subscribe as often as you like, each handler runs.
    struct Callbacks {
        Event<const std::string&, const AdInfo&> loaded;
        Event<const std::string&, const AdError&> loadFailed;
        Event<const std::string&, const AdInfo&> displayed;
        Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
        Event<const std::string&, const AdInfo&> clicked;
        Event<const std::string&, const AdInfo&> hidden;
        Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
        Event<const std::string&, const AdInfo&> revenuePaid;
        // Banners and medium rectangles: a tap opens the advertiser's page over the game.
        Event<const std::string&, const AdInfo&> expanded;
        Event<const std::string&, const AdInfo&> collapsed;
    };
    static Callbacks& On(AdFormat format);
    // `handler` hears the revenue of every format's ads.
    static void OnAnyRevenuePaid(const std::function<void(const std::string&, const AdInfo&)>& handler);
    static Event<bool>& Initialized();  // true: ready

    static const char* networkName() { return "Simulated"; }

    // The key is checked for presence only and never written anywhere.
    static void Initialize(const std::string& sdkKey, bool hasUserConsent);
    static bool isInitialized() { return initialized_; }
    static void SetExtraParameter(const std::string& key, const std::string& value);

    // Full-screen formats: interstitial and rewarded.
    static void LoadInterstitial(const std::string& adUnitId) {
        Load(AdFormat::Interstitial, adUnitId);
    }
    static bool IsInterstitialReady(const std::string& adUnitId) {
        return IsReady(AdFormat::Interstitial, adUnitId);
    }
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "") {
        ShowFullScreen(AdFormat::Interstitial, adUnitId, placement);
    }
    static void LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
    static bool IsRewardedAdReady(const std::string& adUnitId) {
        return IsReady(AdFormat::Rewarded, adUnitId);
    }
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") {
        ShowFullScreen(AdFormat::Rewarded, adUnitId, placement);
    }

    // Views: banners and medium rectangles. Creating one starts its load; it stays hidden
    // until shown.
    static void CreateAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position);
    static void ShowAdView(const std::string& adUnitId);
    static void HideAdView(const std::string& adUnitId);
    static void DestroyAdView(const std::string& adUnitId);
    static void UpdateAdViewPosition(const std::string& adUnitId, AdViewPosition position);
    static void SetAdViewWidth(const std::string& adUnitId, int width);
    static void SetAdViewExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value);
    static void SetAdViewBackgroundColor(const std::string& adUnitId, Color color);
    // The player taps a shown view.
    static void ClickAdView(const std::string& adUnitId);

    static bool IsTablet();
    // The debugger screen exists only in debug builds; elsewhere the request is recorded.
    static void ShowMediationDebugger();
    static bool debuggerShown() { return debuggerShown_; }

    // What the windowed build draws: the full-screen ad on screen, and the views.
    struct ShowingAd {
        AdFormat format;
        std::string adUnitId;
        double secondsLeft;
    };
    static std::optional<ShowingAd> showing();
    struct AdViewState {
        AdFormat format;
        AdViewPosition position;
        int width;
        bool loaded;
        bool visible;
    };
    static std::optional<AdViewState> adView(const std::string& adUnitId);

    static AdSettings& settings() { return settings_; }
    static void Reset();

private:
    static void Load(AdFormat format, const std::string& adUnitId);
    static bool IsReady(AdFormat format, const std::string& adUnitId);
    static void ShowFullScreen(AdFormat format, const std::string& adUnitId,
                               const std::string& placement);

    static inline AdSettings settings_;
    static inline bool initialized_ = false;
    static inline bool initializing_ = false;
    static inline bool debuggerShown_ = false;
};

}  // namespace wm
