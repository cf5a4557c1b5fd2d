/*
 * Runs the consent step, then starts the banner network's SDK, then creates the banner view; each
 * stage begins in the callback of the one before. Callers of WhenConsentSettled are queued while
 * consent is pending and released by SettleConsent. Creating the view loads nothing: LoadBannerAd
 * does that, and the loaded handler decides whether the banner shows.
 */
#include "services/BannerAdsManager.h"

#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/BannerNetworkSdk.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AdManager_Intersititial.h"
#include "services/MediationAdIds.h"

WM_REGISTER_COMPONENT(BannerAdsManager)

using wm::BannerNetworkSdk;

namespace {
const bool registered [[maybe_unused]] = wm::StaticReset::Add("BannerAdsManager", [] { BannerAdsManager::Reset(); });
}  // namespace

void BannerAdsManager::visit(wm::FieldVisitor& v) {
    v.field("IsShowNetworkBannerAds", IsShowNetworkBannerAds);
    v.field("isLoadingBannerAd", isLoadingBannerAd);
}

// The consent state and the queue are static and outlive the component, so they are cleared here
// through the StaticReset entry above.
void BannerAdsManager::Reset() {
    instance = nullptr;
    consentAsked_ = consentSettled_ = false;
    waiting_.clear();
}

void BannerAdsManager::Awake() {
    // A second copy destroys itself, so the first keeps its view and handlers across scene loads.
    if (instance && instance.get() != this) {
        wm::Destroy(gameObject());
        return;
    }
    instance = this;
    wm::DontDestroyOnLoad(gameObject());
}

void BannerAdsManager::Start() {
    bannerAdUnitId = MediationAdIds::Load().networkBannerAdUnitId;
    if (IsShowNetworkBannerAds) RequestConsent();
}

void BannerAdsManager::WhenConsentSettled(std::function<void()> then) {
    if (!consentAsked_ || consentSettled_) {
        then();
        return;
    }
    waiting_.push_back(std::move(then));
}

// Settled does not mean given: a failed consent update also settles the step, yet this stays false
// unless the status is Obtained or NotRequired.
bool BannerAdsManager::ConsentGiven() {
    const auto status = BannerNetworkSdk::consentStatus();
    return !consentAsked_ || status == wm::ConsentStatus::Obtained || status == wm::ConsentStatus::NotRequired;
}

void BannerAdsManager::SettleConsent() {
    consentSettled_ = true;
    // The queue is moved out before the calls, so a later settle finds it empty and no callback
    // runs twice.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& then : waiting) then();
}

// Each outcome, errors included, leads to InitializeSdk while the component lives, so waiting
// callers are not held up by a failed form. A missing age counts as 22; a stored 12 is under age,
// 13 is not.
void BannerAdsManager::RequestConsent() {
    consentAsked_ = true;
    // Under-age players are told to the network as such; the age itself goes nowhere.
    const bool underAge = wm::PlayerPrefs::GetInt(VariableConstants::AGE_CHECK_KEY, 22) <= 12;
    wm::Ref<BannerAdsManager> self(this);
    BannerNetworkSdk::RequestConsentInfoUpdate(underAge, [self](const std::optional<std::string>& error) {
        if (!self) return;
        if (error) {
            wm::Log::Info("Consent Error: " + *error);
            self->InitializeSdk();
            return;
        }
        if (!BannerNetworkSdk::isConsentFormAvailable()) {
            self->InitializeSdk();
            return;
        }
        BannerNetworkSdk::LoadConsentForm([self](const std::optional<std::string>& loadError) {
            if (!self) return;
            // A form can be available although consent was already obtained; it is shown only
            // while the status is Required.
            if (loadError || BannerNetworkSdk::consentStatus() != wm::ConsentStatus::Required) {
                self->InitializeSdk();
                return;
            }
            BannerNetworkSdk::ShowConsentForm([self](const std::optional<std::string>&) {
                if (self) self->InitializeSdk();
            });
        });
    });
}

void BannerAdsManager::InitializeSdk() {
    // Waiting callers are released before this network's initialisation begins, so they do not
    // wait for its SDK.
    SettleConsent();
    wm::Ref<BannerAdsManager> self(this);
    BannerNetworkSdk::Initialize([self] {
        if (self && self->IsShowNetworkBannerAds) self->CreateBannerView();
    });
}

void BannerAdsManager::CreateBannerView() {
    DestroyAd();
    BannerNetworkSdk::CreateBannerView(bannerAdUnitId, wm::AdViewPosition::TopLeft);
    auto& on = BannerNetworkSdk::Banner();
    // Old handlers of this object are removed first, so creating the view again does not make one
    // load answer twice.
    on.loaded.UnsubscribeOwner(this);
    on.loadFailed.UnsubscribeOwner(this);
    on.loaded.Subscribe(
        [this] {
            isLoadingBannerAd = false;
            AdManager_Intersititial* ads = AdManager_Intersititial::Instance();
            if (ads) ads->isBannerAdLoaded = true;
            // The wish to show the banner may have changed during loading, so it is read when the
            // load completes.
            if (AdManager_Intersititial::isShowBanner)
                ShowBannerAd();
            else
                HideBannerAd();
        },
        this);
    on.loadFailed.Subscribe(
        [this](const wm::AdError& error) {
            if (AdManager_Intersititial* ads = AdManager_Intersititial::Instance()) ads->isBannerAdLoaded = false;
            wm::Log::Info("Banner failed to load: " + error.message);
            isLoadingBannerAd = false;
            // Retries through the name registered in BindMethods; renaming one without the other
            // breaks the retry.
            Invoke("LoadBannerAd", 5);
        },
        this);
}

void BannerAdsManager::LoadBannerAd() {
    // A direct call replaces a pending retry, so the two do not both load.
    CancelInvoke("LoadBannerAd");
    isLoadingBannerAd = true;
    if (!BannerNetworkSdk::hasBannerView()) CreateBannerView();
    BannerNetworkSdk::LoadBannerView();
}

void BannerAdsManager::ShowBannerAd() {
    if (!IsShowNetworkBannerAds) return;
    // Without a view this only starts a load; the loaded handler shows the banner later if
    // isShowBanner is set by then.
    if (!BannerNetworkSdk::hasBannerView())
        LoadBannerAd();
    else
        BannerNetworkSdk::ShowBannerView();
}

void BannerAdsManager::HideBannerAd() {
    if (BannerNetworkSdk::hasBannerView()) BannerNetworkSdk::HideBannerView();
}

void BannerAdsManager::DestroyAd() {
    if (BannerNetworkSdk::hasBannerView()) BannerNetworkSdk::DestroyBannerView();
}
