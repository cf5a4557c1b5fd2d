#pragma once
// The values the ad stand-ins pass to the game: formats, positions, ad information,
// errors and rewards, and the simulation settings (fill, load time, ad length, failures).

#include <optional>
#include <string>
#include <string_view>

namespace wm {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };
const char* AdFormatName(AdFormat format);  // "INTER", "REWARDED", "BANNER", "MREC"

enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
const char* AdViewPositionName(AdViewPosition position);

// How the simulated networks answer a load: an ad, no ad, or an ad after a long wait.
enum class AdFill { Fill, NoFill, Slow };
const char* AdFillName(AdFill fill);
std::optional<AdFill> ParseAdFill(std::string_view text);

struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0;
    std::string currency = "USD";
    std::string revenuePrecision = "exact";
};

struct AdError {
    static constexpr int kNoFill = 204;
    static constexpr int kNoNetwork = -1009;
    static constexpr int kNotReady = -24;
    static constexpr int kAlreadyShowing = -23;
    static constexpr int kDisplayFailed = -4205;
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AdSettings {
    AdFill fill = AdFill::Fill;
    double initSeconds = 0.3;       // SDK start-up, real time
    double loadSeconds = 0.5;       // a load with fill or no fill, real time
    double slowLoadSeconds = 10;    // a load under AdFill::Slow, real time
    double adSeconds = 2;           // how long a full-screen ad stays up, real time
    double displayFailureRate = 0;  // 0..1: that share of shows fails to display, evenly spread
    bool clickAds = false;          // the player taps every full-screen ad once, halfway
    // Negative: a rewarded ad's reward notice comes before its dismissal; otherwise this
    // many real seconds after it, as some networks report it.
    double rewardAfterCloseSeconds = -1;
    double revenue = 0.0015;        // per impression, in USD
};

}  // namespace wm
