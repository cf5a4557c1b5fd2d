// The home scene loaded again over the kept ad layer: its own copy of the layer goes
// without starting, so the loads under way stay marked as under way.

#include <gtest/gtest.h>

#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "services/AdManager_Intersititial.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;

class AdLayerReload : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
    }
};

TEST_F(AdLayerReload, TheReloadedHomesCopyLeavesTheLoadsUnderWayAlone) {
    wm::AdMediationSdk::settings().loadSeconds = 120;  // both loads stay under way
    ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByIndex(8), wm::LoadSceneMode::Single));
    Frames(15 * 60);
    AdManager_Intersititial* layer = AdManager_Intersititial::Instance();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(VC::isInterstitialLoading);
    ASSERT_TRUE(VC::isRewardedLoading);

    wm::SceneManager::LoadScene(8);
    Frames(3);
    EXPECT_EQ(AdManager_Intersititial::Instance(), layer);
    EXPECT_EQ(wm::World::FindObjectsOfType<AdManager_Intersititial>(true).size(), 1u);
    EXPECT_TRUE(VC::isInterstitialLoading) << "the copy must not run the layer's start";
    EXPECT_TRUE(VC::isRewardedLoading);
}

}  // namespace
