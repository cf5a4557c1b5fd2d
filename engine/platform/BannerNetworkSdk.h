#pragma once
// Stand-in for the second ad network: a user-consent form that answers after a delay
// with a chosen result, the SDK start-up, and one banner view. Answers come on the main
// thread in later frames, after real-time waits; every call goes to the platform journal.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdTypes.h"

namespace wm {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained, Denied };
const char* ConsentStatusName(ConsentStatus status);

struct BannerNetworkSettings {
    AdFill fill = AdFill::Fill;
    double loadSeconds = 0.5;
    double slowLoadSeconds = 10;
    double initSeconds = 0.3;
    // The consent step.
    double consentSeconds = 0.5;                            // each consent answer, real time
    ConsentStatus consentStatus = ConsentStatus::Required;  // what the update finds
    bool consentUpdateFails = false;
    bool consentFormAvailable = true;
    bool consentFormLoadFails = false;
    ConsentStatus consentFormResult = ConsentStatus::Obtained;  // the player's answer
};

class BannerNetworkSdk {
public:
    // An error message, or nothing on success.
    using Answer = std::function<void(const std::optional<std::string>& error)>;

    static void RequestConsentInfoUpdate(bool underAgeOfConsent, Answer done);
    static bool isConsentFormAvailable() { return formAvailable_; }
    static ConsentStatus consentStatus() { return consentStatus_; }
    static void LoadConsentForm(Answer done);
    static bool hasConsentForm() { return formLoaded_; }
    // Shows the loaded form; `dismissed` runs when the player has answered.
    static void ShowConsentForm(Answer dismissed);

    static void Initialize(std::function<void()> done);
    static bool isInitialized() { return initialized_; }

    struct Callbacks {
        Event<> loaded;
        Event<const AdError&> loadFailed;
        Event<double, const std::string&> paid;  // value, currency code
        Event<> impression;
        Event<> clicked;
        Event<> opened;
        Event<> closed;
    };
    static Callbacks& Banner();

    // One view at a time: creating replaces the old one. A view loads only when asked.
    static void CreateBannerView(const std::string& adUnitId, AdViewPosition position);
    static void LoadBannerView();
    static void ShowBannerView();
    static void HideBannerView();
    static void DestroyBannerView();
    static void ClickBannerView();  // the player taps the shown banner
    static bool hasBannerView();
    static bool bannerLoaded();
    static bool bannerVisible();

    static BannerNetworkSettings& settings() { return settings_; }
    static void Reset();

private:
    static inline BannerNetworkSettings settings_;
    static inline ConsentStatus consentStatus_ = ConsentStatus::Unknown;
    static inline bool formAvailable_ = false;
    static inline bool formLoaded_ = false;
    static inline bool initialized_ = false;
};

}  // namespace wm
