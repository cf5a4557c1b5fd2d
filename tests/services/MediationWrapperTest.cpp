// The plain mediation wrapper: one copy per run, and both formats kept loaded even offline.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/PlatformJournal.h"
#include "services/MediationAdManager.h"
#include "support/PrefsFixture.h"

namespace {

class MediationWrapper : public wm::test::PrefsFixture {
protected:
    static int Loads(const std::string& format) {
        int n = 0;
        for (const auto& e : wm::PlatformJournal::Since(0, {"mediation"})) {
            const std::string text = e.dump();
            if (text.find("\"load\"") != std::string::npos && text.find("\"" + format + "\"") != std::string::npos) ++n;
        }
        return n;
    }
};

TEST_F(MediationWrapper, OneCopyPerRunKeepsBothFormatsLoadedEvenOffline) {
    wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
    wm::Reachability::SetDeviceOnline(false);
    auto* first = wm::GameObject::Create("first")->AddComponent<MediationAdManager>();
    auto* second = wm::GameObject::Create("second");
    second->AddComponent<MediationAdManager>();
    Frames(2);
    EXPECT_EQ(wm::GameObject::Find("second"), nullptr);
    Frames(90);  // the SDK starts, then both loads answer
    EXPECT_TRUE(first->isSdkInitialized);
    EXPECT_EQ(Loads("REWARDED"), 1);  // asked for although offline
    EXPECT_EQ(Loads("INTER"), 1);

    wm::Reachability::SetDeviceOnline(true);
    Frames(300);  // the failed loads retry after 2 s and now fill
    EXPECT_TRUE(wm::AdMediationSdk::IsRewardedAdReady(first->RewardedAdUnitId));
    first->ShowMediationRewardedAd();
    Frames(200);  // the ad runs, closes, and the wrapper asks for the next one
    EXPECT_TRUE(wm::AdMediationSdk::IsRewardedAdReady(first->RewardedAdUnitId));
}

}  // namespace
