// Starting analytics: one dependency check at a time, none once the service is up, none offline.

#include <gtest/gtest.h>

#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/PlatformJournal.h"
#include "services/RemoteConfigManager.h"
#include "support/PrefsFixture.h"

namespace {

// Repeated starts are judged by the number of dependency checks in the platform journal, so a
// check that was started needlessly shows up even when the resulting state looks right. Each test
// adds a RemoteConfigManager, calls InitFB and runs frames so that the answer can arrive. The
// journal is read from sequence 0, so the expected counts are running totals for the test.
class AnalyticsStart : public wm::test::PrefsFixture {
protected:
    int Checks() const {
        int n = 0;
        for (const auto& e : wm::PlatformJournal::Since(0, {"analytics"}))
            if (e.dump().find("check-dependencies") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(AnalyticsStart, OneCheckAtATimeAndNoneOnceReady) {
    wm::Application::SetPaths(dir, wm::Application::contentRoot());
    auto* config = wm::GameObject::Create("config")->AddComponent<RemoteConfigManager>();
    config->InitFB();
    config->InitFB();  // the first check has not answered yet
    EXPECT_EQ(Checks(), 1);
    Frames(60);
    ASSERT_TRUE(VariableConstants::Analytics_Ready);
    EXPECT_EQ(VariableConstants::FBLoadCounter, 1);
    config->InitFB();
    VariableConstants::LogFBEvent("MM_Shop");
    Frames(120);  // including the delayed start a second in
    EXPECT_EQ(Checks(), 1);
}

TEST_F(AnalyticsStart, AFailedCheckCanBeRepeatedButOfflineDoesNothing) {
    wm::Application::SetPaths(dir, wm::Application::contentRoot());
    // The answer is chosen before InitFB, so the first check already meets it.
    wm::AnalyticsSdk::settings().checkAnswer = wm::DependencyStatus::UnavailableMissing;
    auto* config = wm::GameObject::Create("config")->AddComponent<RemoteConfigManager>();
    config->InitFB();
    Frames(60);
    EXPECT_FALSE(VariableConstants::Analytics_Ready);
    EXPECT_EQ(config->dependencyStatus, wm::DependencyStatus::UnavailableMissing);
    // The counter reaches 1 after a failed check as well, so it cannot stand for success;
    // Analytics_Ready does that.
    EXPECT_EQ(VariableConstants::FBLoadCounter, 1);
    wm::Reachability::SetDeviceOnline(false);
    config->InitFB();
    // The failed check left room for another, so the unchanged total is due to being offline.
    EXPECT_EQ(Checks(), 1);
    wm::Reachability::SetDeviceOnline(true);
    config->InitFB();
    EXPECT_EQ(Checks(), 2);
}

}  // namespace
