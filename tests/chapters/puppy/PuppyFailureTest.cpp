// The puppy level's time-up, game over, the interstitial standing in for a more-time ad,
// the dialogs that closing leaves up, the pause, the level select and the replay's saved
// level, on the shipped scene with the ad layer beside it.

#include <gtest/gtest.h>

#include <functional>

#include "PuppySceneFixture.h"
#include "chapters/puppy/LevelItemPuppy.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "player/UIManager.h"
#include "services/AdManager_Intersititial.h"

namespace {

using VC = VariableConstants;

class PuppyFailure : public wm::test::PuppySceneFixture {
protected:
    void SetUp() override {
        PuppySceneFixture::SetUp();
        ads = wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
        Frames(12 * 60);  // the SDK started, both formats loaded
    }
    static bool AdUp() { return wm::AdMediationSdk::showing().has_value(); }
    AdManager_Intersititial* ads = nullptr;
};

// Declining more time counts the time-up and the game over: the even count offers an
// interstitial; a later game over without a time-up offers none.
TEST_F(PuppyFailure, DecliningMoreTimeCountsTwoAndOffersOneInterstitial) {
    Start(0);
    ads->canShowAd = true;
    dog()->OnGameOver();
    EXPECT_TRUE(Shown("MsgCanvas/TimesUpDialog"));
    EXPECT_TRUE(dog()->isPaused);
    dog()->TimesUp_D_No();
    EXPECT_EQ(refs()->gameOverCounter, 2);
    EXPECT_TRUE(Shown("MsgCanvas/GameOverDialog"));
    EXPECT_TRUE(AdUp()) << "the even count offers an interstitial";
    Frames(4 * 60);
    ads->canShowAd = true;
    dog()->OnGameOver2();
    EXPECT_EQ(refs()->gameOverCounter, 3);
    EXPECT_FALSE(AdUp()) << "an odd count offers none";
}

struct RetryCase {
    const char* name;
    bool pacingAllows;
    double displayFailureRate;
    const char* endsOn;
};

class PuppyRetryLoading : public PuppyFailure, public ::testing::WithParamInterface<RetryCase> {};

// The loading dialog's Cancel while a more-time ad retries: an interstitial watched in its
// place ends on the reward dialog; one refused or failing to display, on the game over.
TEST_P(PuppyRetryLoading, AnInterstitialInPlaceOfTheAdEndsOnTheRewardOrTheGameOver) {
    const RetryCase& c = GetParam();
    Start(1);
    dog()->OnGameOver();
    refs()->isTryingToLoadAd = true;
    SetShown(refs()->loading_dialog, true);
    ads->canShowAd = c.pacingAllows;
    wm::AdMediationSdk::settings().displayFailureRate = c.displayFailureRate;
    dog()->OnRetryLoadingFailed();
    Frames(5 * 60);
    EXPECT_FALSE(Shown("MsgCanvas/LoadingDialog"));
    EXPECT_TRUE(Shown(c.endsOn));
    EXPECT_FALSE(VC::isGivingRewardfromInterstitialAd);
    wm::AdMediationSdk::settings().displayFailureRate = 0;
    if (std::string(c.endsOn) != "MsgCanvas/RewardDialog") return;
    dog()->Onreward_D_Okay();
    EXPECT_FALSE(dog()->isPaused) << "the watched interstitial bought the time";
    EXPECT_TRUE(refs()->is_ad_giving_reward);
}

INSTANTIATE_TEST_SUITE_P(Answers, PuppyRetryLoading,
                         ::testing::Values(RetryCase{"Shown", true, 0, "MsgCanvas/RewardDialog"},
                                           RetryCase{"PacingRefuses", false, 0, "MsgCanvas/GameOverDialog"},
                                           RetryCase{"DisplayFails", true, 1, "MsgCanvas/GameOverDialog"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuppyFailure, ClosingTheDialogsLeavesNetworkLoadingRetryHintAndMoreGamesUp) {
    const char* kept[] = {"MsgCanvas/NetworkDialog", "MsgCanvas/LoadingDialog", "MsgCanvas/RetryDialog",
                          "MsgCanvas/HintDialog", "MsgCanvas/MoreGamesDialog", "MsgCanvas/LevelPanel"};
    const char* closed[] = {"MsgCanvas/PauseDialog", "MsgCanvas/RateDialog", "MsgCanvas/GameOverDialog",
                            "MsgCanvas/CompleteDialog", "MsgCanvas/RewardDialog", "MsgCanvas/TimesUpDialog",
                            "MsgCanvas/SkipDialog", "MsgCanvas/MessageDialog"};
    for (const char* path : kept) Named(path)->SetActive(true);
    for (const char* path : closed) Named(path)->SetActive(true);
    dog()->CloseAllDialogs();
    for (const char* path : kept) EXPECT_TRUE(Named(path)->activeSelf()) << path;
    for (const char* path : closed) EXPECT_FALSE(Named(path)->activeSelf()) << path;
    EXPECT_FALSE(Named("MsgCanvas")->activeSelf());
}

// The pause stops the countdown and the puppy but not time: a throw in the air lands.
TEST_F(PuppyFailure, ThePauseKeepsTimeRunning) {
    Start(1);
    Use("Levels/Level1/PoopPot");
    Frames(1);
    ASSERT_EQ(dog()->currentCheckPoint, 1);
    dog()->PauseGame();
    EXPECT_TRUE(Shown("MsgCanvas/PauseDialog"));
    EXPECT_EQ(wm::Time::timeScale(), 1.0f);
    dog()->ThrowAnimationHandler();
    Frames(4 * 60);
    EXPECT_TRUE(dog()->isPlayerThrowPot) << "the pot flew under the pause";
    EXPECT_EQ(dog()->currentCheckPoint, 1) << "the ladder waits for the resume";
    dog()->showPauseDialog = false;  // a silent resume: no interstitial first
    dog()->ResumeGame();
    Frames(1);
    EXPECT_EQ(dog()->currentCheckPoint, 2);
}

TEST_F(PuppyFailure, LevelSelectButtonsRefuseALockedLevelAndTheOffline) {
    auto* second = Named("MsgCanvas/LevelPanel/LevelButton_1")->GetComponent<LevelItemPuppy>();
    refs()->MaxCompletedLevel = 0;
    second->OnLevelSelected();
    EXPECT_FALSE(Shown("MsgCanvas/MessageDialog")) << "level 2 is locked";
    refs()->MaxCompletedLevel = 1;
    wm::Reachability::SetDeviceOnline(false);
    second->OnLevelSelected();
    EXPECT_TRUE(Shown("MsgCanvas/NetworkDialog"));
    EXPECT_FALSE(Shown("MsgCanvas/MessageDialog"));
    wm::Reachability::SetDeviceOnline(true);
    second->OnLevelSelected();
    EXPECT_TRUE(Shown("MsgCanvas/MessageDialog")) << "the intro waits for OK";
    EXPECT_EQ(dog()->currentLevel, 1);
    EXPECT_EQ(Instruction(), "Pick up the puppy's pot.");
}

// A replay saves the level played, whether the ladder moved past it or a skip left it.
TEST_F(PuppyFailure, AReplaySavesTheLevelPlayed) {
    Start(0);
    dog()->currentCheckPoint = 2;
    dog()->isDogCompleteEat = true;
    Frames(1);
    ASSERT_EQ(dog()->currentLevel, 1);
    dog()->OnCompleteRetry();
    EXPECT_EQ(wm::PlayerPrefs::GetInt("CurrentLevelOfDog", -5), 0);
    EXPECT_EQ(wm::PlayerPrefs::GetInt("isRetring", 0), 1);
    SetUp();
    Start(0);
    VC::IS_SHOW_SKIP_LEVEL = true;
    dog()->CompleteLevel();
    dog()->OnCompleteRetry();
    EXPECT_EQ(wm::PlayerPrefs::GetInt("CurrentLevelOfDog", -5), 0) << "not the level below it";
}

// The store and the challenges open over a silently paused level and close back into play
// without an interstitial; the view's far plane is the store's meanwhile and comes back.
TEST_F(PuppyFailure, TheStoreButtonsPauseSilentlyAndTheirCloseResumesWithoutAnInterstitial) {
    wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    auto* view = UIManager::Instance();
    ASSERT_NE(view, nullptr) << "the scene has the view's far plane";
    auto far = [view] { return view->mainCamera->GetComponent<wm::Camera>()->farClipPlane; };
    struct Case {
        const char* button;
        void (DogLevelManager::*open)();
        std::function<void()> close;
    };
    const Case cases[] = {
        {"store", &DogLevelManager::OnStoreButtonClick, [] { StoreManager::OnCloseEvent(); }},
        {"challenges", &DogLevelManager::OnStoreRewardButtonClick, [] { StoreManager::onCloseEventsPanel(); }},
    };
    for (const Case& c : cases) {
        Start(0);
        const float before = far();
        UIManager::previous_cam_far_val = before;
        (dog()->*c.open)();
        EXPECT_TRUE(dog()->isPaused) << c.button;
        EXPECT_FALSE(Shown("MsgCanvas/PauseDialog")) << c.button;
        EXPECT_EQ(far(), 5.0f) << c.button;
        Frames(1);
        ASSERT_TRUE(c.close) << c.button;
        c.close();
        EXPECT_FALSE(dog()->isPaused) << c.button;
        EXPECT_FALSE(AdUp()) << c.button << ": no interstitial on the way back";
        EXPECT_EQ(far(), before) << c.button;
        EXPECT_TRUE(dog()->showPauseDialog) << c.button << ": the next pause shows its dialog";
    }
}

}  // namespace
