// The ad layer's banner (mediation or the second network) and medium rectangle, and the
// panel-toggle event that screens raise around full-screen panels.

#include <algorithm>

#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/scene/SceneManager.h"
#include "services/AdManager_Intersititial.h"
#include "services/AdsAnalytics.h"
#include "services/BannerAdsManager.h"

using wm::AdFormat;
using wm::AdMediationSdk;

namespace {

// Keeps a wanted-or-not flag for the banner, isShowBanner, and brings the ad view in line with it
// as requests and load results come in. ShowBanner and HideBanner record the wish first and then
// act on a loaded banner; a missing one is requested through LoadHomeScreenBanner, and
// OnBannerLoaded applies the wish once the mediation banner arrives. The choice between mediation
// and the second network is made anew on each show, hide and load request. The medium rectangle
// works alike with isShowingMRect and isMRectLoaded, and both formats retry a failed mediation
// load after five seconds.
BannerAdsManager* NetworkBanner() {
    BannerAdsManager* banner = BannerAdsManager::Instance();
    return banner && banner->IsShowNetworkBannerAds ? banner : nullptr;
}

}  // namespace

void AdManager_Intersititial::ShowGamePlayBanner() { ShowBanner(BannerAdUnitId); }

void AdManager_Intersititial::ToggleGameplayBanner(bool val) {
    if (val)
        ShowGamePlayBanner();
    else
        HideBanner(BannerAdUnitId);
}

void AdManager_Intersititial::HideBanerAd() {
    wm::Log::Info("Hiding the banner");
    HideBanner(BannerAdUnitId);
}

// The call is bound by its name as text, so the string has to follow if HideBanerAd is renamed.
void AdManager_Intersititial::HideBanerAdInDelay() { Invoke("HideBanerAd", 0.5f); }

void AdManager_Intersititial::HideGamePlayerBanner() { HideBanner(BannerAdUnitId); }

void AdManager_Intersititial::LoadHomeScreenBanner(bool) {
    if (BannerAdsManager* network = NetworkBanner())
        network->LoadBannerAd();
    else
        LoadBannerAd(320, wm::AdViewPosition::TopLeft);
}

// The width argument is ignored: OnBannerLoaded sets the real width, 728 on tablets and 320
// elsewhere, and moves the view from the position given here to the top centre.
void AdManager_Intersititial::LoadBannerAd(int, wm::AdViewPosition position) {
    if (!VariableConstants::IsNetworkAvailable()) return;
    if (isBannerAdLoaded) {
        // No endless recursion: ShowBanner comes back to loading only while isBannerAdLoaded is
        // false, and here it is true.
        if (isShowBanner) ShowBanner(BannerAdUnitId);
        return;
    }
    if (!bannerListenersRegistered) {
        bannerListenersRegistered = true;
        auto& on = AdMediationSdk::On(AdFormat::Banner);
        // The SDK's events cover a whole ad format, so each handler first checks that the
        // notification is for this unit.
        auto mine = [this](const std::string& unit) { return unit == BannerAdUnitId; };
        on.loaded.Subscribe([=, this](const std::string& u, const wm::AdInfo&) { if (mine(u)) OnBannerLoaded(); }, this);
        on.loadFailed.Subscribe(
            [=, this](const std::string& u, const wm::AdError&) {
                if (!mine(u)) return;
                isBannerAdLoaded = false;
                Invoke("LoadBannerOnFailed", 5);
            },
            this);
        // A clicked banner counts as not loaded, so the next ShowBanner goes through loading again
        // instead of showing the old view.
        on.clicked.Subscribe([=, this](const std::string& u, const wm::AdInfo&) { if (mine(u)) isBannerAdLoaded = false; }, this);
        on.revenuePaid.Subscribe([=, this](const std::string& u, const wm::AdInfo& i) { if (mine(u)) OnRevenuePaid(i, true); }, this);
    }
    AdMediationSdk::SetAdViewExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
    AdMediationSdk::SetExtraParameter("pisw", "true");
    AdMediationSdk::CreateAdView(AdFormat::Banner, BannerAdUnitId, position);
    AdMediationSdk::SetAdViewBackgroundColor(BannerAdUnitId, wm::Color{0, 0, 0, 0});
}

void AdManager_Intersititial::LoadBannerOnFailed() { LoadHomeScreenBanner(false); }

void AdManager_Intersititial::OnBannerLoaded() {
    isBannerAdLoaded = true;
    // The wish may have changed during the load: with ShowBanner, then HideBanner, then this
    // notification, the flag is false and the new view is hidden at once.
    if (!isShowBanner) {
        AdMediationSdk::HideAdView(BannerAdUnitId);
        return;
    }
    AdMediationSdk::UpdateAdViewPosition(BannerAdUnitId, wm::AdViewPosition::TopCenter);
    AdMediationSdk::SetAdViewWidth(BannerAdUnitId, AdMediationSdk::IsTablet() ? 728 : 320);
    AdMediationSdk::ShowAdView(BannerAdUnitId);
}

void AdManager_Intersititial::ShowBanner(const std::string& bannerid) {
    // Set before the network test, so a request made offline is remembered and a banner loaded
    // later is shown.
    isShowBanner = true;
    if (!VariableConstants::IsNetworkAvailable()) return;
    if (BannerAdsManager* network = NetworkBanner()) {
        if (isBannerAdLoaded)
            network->ShowBannerAd();
        else
            LoadHomeScreenBanner(false);
        return;
    }
    if (isBannerAdLoaded)
        AdMediationSdk::ShowAdView(bannerid);
    else
        LoadHomeScreenBanner(false);
}

void AdManager_Intersititial::HideBanner(const std::string& bannerId) {
    // Cleared even when no banner is loaded yet, which keeps a load still under way from putting
    // one on screen.
    isShowBanner = false;
    if (BannerAdsManager* network = NetworkBanner())
        network->HideBannerAd();
    else if (isBannerAdLoaded)
        AdMediationSdk::HideAdView(bannerId);
}

void AdManager_Intersititial::InitializeMRecAds() {
    // This method is also its own retry, so the listeners are added on the first pass only, while
    // CreateAdView runs on each pass.
    if (!mrecListenersRegistered) {
        mrecListenersRegistered = true;
        auto& on = AdMediationSdk::On(AdFormat::MRec);
        auto mine = [this](const std::string& unit) { return unit == MRecAdUnitId; };
        on.loaded.Subscribe([=, this](const std::string& u, const wm::AdInfo&) { if (mine(u)) OnMRecLoaded(); }, this);
        on.loadFailed.Subscribe(
            [=, this](const std::string& u, const wm::AdError& e) {
                if (!mine(u)) return;
                isMRectLoaded = false;
                wm::Log::Info("Medium rectangle failed to load: " + std::to_string(e.code) + " " + e.message);
                Invoke("InitializeMRecAds", 5);
            },
            this);
        on.revenuePaid.Subscribe([=, this](const std::string& u, const wm::AdInfo& i) { if (mine(u)) OnRevenuePaid(i, false); }, this);
    }
    AdMediationSdk::CreateAdView(AdFormat::MRec, MRecAdUnitId, wm::AdViewPosition::CenterLeft);
}

void AdManager_Intersititial::OnMRecLoaded() {
    isMRectLoaded = true;
    if (isShowingMRect) ShowMediumRectangleBanner(true);
}

void AdManager_Intersititial::ShowMediumRectangleBanner(bool status) {
    isShowingMRect = status;
    if (!status) {
        AdMediationSdk::HideAdView(MRecAdUnitId);
    } else if (isMRectLoaded) {
        AdMediationSdk::UpdateAdViewPosition(MRecAdUnitId, wm::AdViewPosition::CenterLeft);
        AdMediationSdk::ShowAdView(MRecAdUnitId);
    } else {
        // Drops a pending retry before setting the new one, so repeated requests leave a single
        // creation due in half a second, even if a five-second retry was waiting.
        CancelInvoke("InitializeMRecAds");
        Invoke("InitializeMRecAds", 0.5f);
    }
}

void AdManager_Intersititial::OnPanelToggled(bool val) {
    const std::string scene = wm::SceneManager::GetActiveScene().name();
    // In an excluded scene the event changes nothing: the banner stays as it was, shown or hidden.
    if (std::find(excludedScenes.begin(), excludedScenes.end(), scene) != excludedScenes.end()) return;
    ToggleGameplayBanner(val);
}
