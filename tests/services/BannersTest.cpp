// The banner: the second network's banner follows the wanted state without reloading,
// excluded scenes ignore panel toggles, and the medium rectangle waits for its load.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/BannerNetworkSdk.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/scene/SceneManager.h"
#include "services/AdManager_Intersititial.h"
#include "services/BannerAdsManager.h"
#include "services/BasePanelPopup.h"
#include "support/PrefsFixture.h"

namespace {

// The ad component and the banner component sit on one object, and the tests steer them through
// direct calls, the static panel event and a panel being switched off. The outcome is read back
// from the SDK's own visibility and from the journal. Every test depends on the long run of frames
// in SetUp, because the banner and the rectangle have to be loaded before showing them means
// anything.
class Banners : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        auto* object = wm::GameObject::Create("Ads");
        ads = object->AddComponent<AdManager_Intersititial>();
        object->AddComponent<BannerAdsManager>();
        Frames(6 * 60);  // consent, both SDKs started, the first banner loaded
    }
    static int BannerLoads() {
        int n = 0;
        // Journal entries without a "call" field read as an empty string here and are not counted.
        for (const auto& e : wm::PlatformJournal::Since(0, {"banner-network"}))
            if (e.value("call", "") == "load") ++n;
        return n;
    }
    AdManager_Intersititial* ads = nullptr;
};

TEST_F(Banners, TheNetworkBannerFollowsTheWantedStateWithoutReloading) {
    ASSERT_TRUE(ads->isBannerAdLoaded);
    EXPECT_TRUE(wm::AdMediationSdk::isInitialized());
    EXPECT_FALSE(wm::BannerNetworkSdk::bannerVisible());  // loaded while nobody wanted it
    // The loads made so far are taken as a baseline, since setup may have made more than one; the
    // toggles must leave the number as it is.
    const int loads = BannerLoads();
    ASSERT_GE(loads, 1);
    ads->ToggleGameplayBanner(true);
    EXPECT_TRUE(wm::BannerNetworkSdk::bannerVisible());
    ads->ToggleGameplayBanner(false);
    EXPECT_FALSE(wm::BannerNetworkSdk::bannerVisible());
    ads->ToggleGameplayBanner(true);
    EXPECT_TRUE(wm::BannerNetworkSdk::bannerVisible());
    EXPECT_EQ(BannerLoads(), loads);

    auto* panel = wm::GameObject::Create("Panel");
    panel->AddComponent<BasePanelPopup>();
    // The banner is visible at this point, so hiding it can be put down to the panel's
    // deactivation.
    panel->SetActive(false);  // a closing panel takes the banner away
    EXPECT_FALSE(wm::BannerNetworkSdk::bannerVisible());
    EXPECT_FALSE(AdManager_Intersititial::isShowBanner);
}

TEST_F(Banners, PanelTogglesInExcludedScenesChangeNothing) {
    // Listing the scene that is active now makes the first raise count as coming from an excluded
    // scene. Raising the same event again after the list is cleared shows that the handler was
    // listening all along.
    ads->excludedScenes = {wm::SceneManager::GetActiveScene().name()};
    AdManager_Intersititial::OnPanelToggle.Raise(true);
    EXPECT_FALSE(AdManager_Intersititial::isShowBanner);
    ads->excludedScenes.clear();
    AdManager_Intersititial::OnPanelToggle.Raise(true);
    EXPECT_TRUE(AdManager_Intersititial::isShowBanner);
}

TEST_F(Banners, TheMediumRectangleShowsOnlyWhileWanted) {
    ASSERT_TRUE(ads->isMRectLoaded);
    ads->ShowMediumRectangleBanner(true);
    auto view = wm::AdMediationSdk::adView(ads->MRecAdUnitId);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->visible);
    ads->ShowMediumRectangleBanner(false);
    // The view is looked up again so that the check reads the state after the hide call.
    EXPECT_FALSE(wm::AdMediationSdk::adView(ads->MRecAdUnitId)->visible);
}

}  // namespace
