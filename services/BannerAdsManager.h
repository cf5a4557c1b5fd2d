#pragma once
// The second ad network: asks for the player's consent once per run, starts that network's
// SDK and keeps its one banner view, which replaces the mediation banner while switched on.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

class BannerAdsManager : public wm::MonoBehaviour {
    WM_COMPONENT(BannerAdsManager, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t) { t.Add("LoadBannerAd", &BannerAdsManager::LoadBannerAd); }
    void visit(wm::FieldVisitor& v) override;

    static BannerAdsManager* Instance() { return instance.get(); }
    bool IsShowNetworkBannerAds = true;
    std::string bannerAdUnitId;
    bool isLoadingBannerAd = false;

    void Awake() override;
    void Start() override;
    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyAd();
    void CreateBannerView();

    // The mediation SDK starts after the consent step: `then` runs once it has answered (at
    // once when there is no consent step in this run).
    static void WhenConsentSettled(std::function<void()> then);
    static bool ConsentGiven();
    static void Reset();

private:
    void RequestConsent();
    void InitializeSdk();
    void SettleConsent();
    static inline wm::Ref<BannerAdsManager> instance;
    static inline bool consentAsked_ = false, consentSettled_ = false;
    static inline std::vector<std::function<void()>> waiting_;
};
