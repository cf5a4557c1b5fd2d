// An interstitial shown in place of a rewarded ad answers its caller once: shown and closed
// pays the running chapter, anything short of that (pacing, no fill, a failed display) pays
// nothing.

#include <gtest/gtest.h>

#include <optional>

#include "chapters/common/ChapterBase.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AdMediationSdk.h"
#include "services/AdManager_Intersititial.h"
#include "support/PrefsFixture.h"

// A chapter that only keeps the ad layer's reward flag.
class RewardedChapter : public ChapterBase<RewardedChapter> {
    WM_COMPONENT(RewardedChapter, ChapterBase<RewardedChapter>)
public:
    static constexpr Chapter kRunningChapter = Chapter::Puppy;
    bool is_ad_giving_reward = false;
};
WM_REGISTER_COMPONENT(RewardedChapter)

namespace {

using VC = VariableConstants;

enum class Setup { Shown, PacingRefused, NoFill, DisplayFails, DoubleCoinsRunning };

// The two results are separate because an ad can be shown without paying the chapter, as happens
// while coins are being doubled.
struct Case {
    const char* name;
    Setup setup;
    bool shown;
    bool chapterPaid;
};

// Each case puts the ad layer into one state, asks for a single rewarded interstitial and checks
// the answer together with the flags it leaves behind. SetUp creates the chapter before the ad
// component and runs enough frames for an interstitial to load. Without that loaded ad, every case
// would end as a missing fill.
class RewardInterstitial : public wm::test::PrefsFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        chapter = wm::GameObject::Create("Chapter")->AddComponent<RewardedChapter>();
        ads = wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
        Frames(12 * 60);  // the SDK started, both formats loaded
    }
    RewardedChapter* chapter = nullptr;
    AdManager_Intersititial* ads = nullptr;
};

TEST_P(RewardInterstitial, AnswersOnceAndPaysOnlyAShownAd) {
    const Case& c = GetParam();
    ASSERT_TRUE(wm::AdMediationSdk::IsInterstitialReady(ads->InterstitialAdUnitId));
    ads->canShowAd = c.setup != Setup::PacingRefused;
    if (c.setup == Setup::DisplayFails) wm::AdMediationSdk::settings().displayFailureRate = 1;
    if (c.setup == Setup::NoFill) {
        // The fill is switched off before the loaded ad is spent, because closing it starts a
        // reload that would otherwise succeed.
        wm::AdMediationSdk::settings().fill = wm::AdFill::NoFill;
        ads->ShowInterAd(nullptr);  // spends the loaded one; the reload finds none
        Frames(4 * 60);
        // Pacing is opened again after that ad, so that the refusal under test comes from the
        // missing ad alone.
        ads->canShowAd = true;
        ASSERT_FALSE(wm::AdMediationSdk::IsInterstitialReady(ads->InterstitialAdUnitId));
    }
    VC::is_rewarding_2x_coins = c.setup == Setup::DoubleCoinsRunning;
    // This flag is static and would otherwise carry a reward over from an earlier case.
    VC::hasRewarded = false;
    // An empty optional equals neither true nor false, so a callback that did not come fails the
    // comparison instead of passing as "not shown".
    std::optional<bool> answer;
    int answers = 0;
    ads->ShowRewardInterstitial([&](bool shown) {
        answer = shown;
        ++answers;
    });
    Frames(5 * 60);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, c.shown);
    EXPECT_EQ(VC::hasRewarded, c.shown);
    // While coins are being doubled the ad still counts as shown and sets hasRewarded, but the
    // chapter's flag stays off.
    EXPECT_EQ(chapter->is_ad_giving_reward, c.chapterPaid);
    EXPECT_FALSE(VC::isGivingRewardfromInterstitialAd) << "the stand-in flag is the request's own";
    EXPECT_FALSE(ads->isAdShowingUp);
    // The SDK settings are shared, so the failure rate and the fill are put back for the cases
    // that follow.
    wm::AdMediationSdk::settings().displayFailureRate = 0;
    wm::AdMediationSdk::settings().fill = wm::AdFill::Fill;
}

// The names in the table become the test names, so a failure shows its case by word rather than by
// index.
INSTANTIATE_TEST_SUITE_P(Requests, RewardInterstitial,
                         ::testing::Values(Case{"Shown", Setup::Shown, true, true},
                                           Case{"PacingRefused", Setup::PacingRefused, false, false},
                                           Case{"NoFill", Setup::NoFill, false, false},
                                           Case{"DisplayFails", Setup::DisplayFails, false, false},
                                           Case{"DoubleCoinsRunning", Setup::DoubleCoinsRunning, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
