// A house level's failure and interruptions on the small house: the time-out and its offer
// of extra time for a rewarded ad, the game-over panel and its retry, the pause, the error
// messages, and the control tutorial that a retry must not run again.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "core/CountDownTimer.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/input/Input.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AdManager_Intersititial.h"
#include "support/HouseOpeningFixture.h"

namespace {

using VC = VariableConstants;
using wm::PlayerPrefs;

// Each test opens the small house, forces the countdown to its end or pauses it, and presses
// dialog buttons by calling the controller's handlers. Results are read from the dialogs' own
// switches, the shared timer, the saved keys and the analytics log. Open has to come first, since
// the helpers below reach the house and its timer through their Instance pointers.
class HouseFailure : public wm::test::HouseOpeningFixture {
protected:
    // The small house at plan 0, position 0 (level type 0, 100 s), with the failure dialogs,
    // the pause menu, the house texts and, when asked, the ad layer with its ads loaded.
    void Open(bool withAds) {
        // The ad layer gets its 12 s before the house is loaded, so the wait takes nothing from
        // the level's 100 s.
        if (withAds) {
            wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
            wm::GameObject::Create("Texts")->AddComponent<MsgArray>();
            Seconds(12);  // the ad SDK started, both formats loaded
        } else {
            wm::GameObject::Create("Texts")->AddComponent<MsgArray>();
        }
        const std::string file = std::string(WENDMOOR_TEST_DIR) + "/fixtures/house_controller.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(text.str(), file)["objects"], nullptr,
                                   wm::World::activeScene(), file);
        ReferenceManager* h = house();
        // The controller's dialog fields are pointed at fresh objects that start switched off, so
        // a dialog found on was opened by the controller.
        for (auto* dialog : {&h->timesUpDialog, &h->gameOverPanel, &h->rewardDialog, &h->PauseMenu,
                             &h->networkDialog, &h->retryDialog, &h->loadingDialog, &h->unlock_level_dialog}) {
            *dialog = wm::GameObject::Create("Dialog", h->MsgCanvas->transform());
            (*dialog)->SetActive(false);
        }
        h->msgTxt = wm::GameObject::Create("Text", h->mgsDialog->transform())->AddComponent<wm::Text>();
        Seconds(3);
    }

    // Time is counted at 60 frames a second; adding 0.5 rounds to the nearest frame, so 2.5 s is
    // 150 frames and a product slightly under a whole number loses none.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static ReferenceManager* house() { return ReferenceManager::Instance(); }
    static CountDownTimer* timer() { return CountDownTimer::Instance(); }
    // A field with no object counts as not shown, and only the object's own switch is read, not
    // its parents'.
    static bool Shows(const wm::Ref<wm::GameObject>& o) { return o && o->activeSelf(); }
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& e : wm::AnalyticsLog::Since(0))
            if (e.value("sdk", "") == "analytics" && e.value("name", "") == name) ++n;
        return n;
    }
    // The countdown runs out now.
    static void TimeOut() {
        // A fresh one-second countdown replaces the level's 100 s; the rest of the 2.5 s leaves
        // the controller time to react. The total is then 1, so a later 60 or 100 shows that the
        // countdown was started again.
        timer()->StartTimer(1);
        Seconds(2.5f);
    }
};

TEST_F(HouseFailure, ATimeOutOffersExtraTimeWhoseRewardRestartsTheCountdownAtSixtySeconds) {
    Open(true);
    TimeOut();
    EXPECT_TRUE(VC::IS_LEVEL_FAILED);
    EXPECT_TRUE(house()->isPaused);
    EXPECT_TRUE(Shows(house()->timesUpDialog));
    EXPECT_FALSE(Shows(house()->gameOverPanel));
    // The time-out alone adds one to the counter; declining the offer adds another, as the next
    // test shows.
    EXPECT_EQ(house()->gameOverCounter, 1);

    house()->OnMoreTimeClickYes();
    Seconds(4);  // the rewarded ad plays and closes with its reward
    ASSERT_TRUE(Shows(house()->rewardDialog));
    house()->OnRewardButtonOK();
    EXPECT_FLOAT_EQ(timer()->totalTime, 60);
    EXPECT_FALSE(house()->isPaused);
    EXPECT_TRUE(VC::IS_LEVEL_FAILED) << "marked failed until the next level's reset";
    EXPECT_EQ(Sent("sl_1_level_1_ExtraTime"), 1);
}

TEST_F(HouseFailure, DecliningEndsOnTheGameOverPanelAndEverySecondFailureBringsAnInterstitial) {
    Open(true);
    struct Case {
        int counter;
        bool interstitial;
    };
    // Each round adds two to the counter, one at the time-out and one at the refusal: 1 and 2,
    // then 3 and 4. The interstitial is expected at 4 and not at 2.
    const Case rounds[] = {{2, false}, {4, true}};
    for (const Case& c : rounds) {
        // No retry runs between the rounds, so the end-of-level flags are cleared by hand;
        // otherwise the second time-out would meet a level already over.
        house()->is_current_level_completed = false;
        house()->isGameOvered = false;
        // Set in both rounds so that the counter alone decides whether the ad shows.
        AdManager_Intersititial::Instance()->canShowAd = true;
        TimeOut();
        house()->OnMoreTimeClickNo();
        EXPECT_TRUE(Shows(house()->gameOverPanel));
        EXPECT_TRUE(house()->isGameOvered);
        EXPECT_EQ(house()->gameOverCounter, c.counter);
        EXPECT_EQ(AdManager_Intersititial::Instance()->isAdShowingUp, c.interstitial) << c.counter;
        Seconds(4);
    }
}

TEST_F(HouseFailure, WithMoreTimeUsedUpTheTimeOutGoesStraightToTheGameOverPanel) {
    Open(false);
    house()->moreTimeCounter = 1;
    TimeOut();
    EXPECT_FALSE(Shows(house()->timesUpDialog));
    EXPECT_TRUE(Shows(house()->gameOverPanel));
    EXPECT_EQ(Sent("sl_1_level_1_Failed"), 1);
}

TEST_F(HouseFailure, RetryFromTheGameOverPanelSetsTheLevelUpAgainWithItsCountdown) {
    Open(false);
    TimeOut();
    house()->OnMoreTimeClickNo();
    house()->onCompleteRetry();
    Seconds(2);  // the game manager's fade, and the set-up at its middle
    EXPECT_FALSE(Shows(house()->gameOverPanel));
    EXPECT_EQ(Sent("sl_1_level_1_Retry"), 1);
    // TimeOut left the total at 1, so 100 can only come from the level being set up anew.
    EXPECT_FLOAT_EQ(timer()->totalTime, 100);
    EXPECT_FALSE(house()->isPaused);
}

TEST_F(HouseFailure, ARetryOfTheFirstLevelAfterTheTutorialDoesNotRunTheTutorialAgain) {
    PlayerPrefs::SetInt(VC::CONTROL_TUTORIAL, 0);
    Open(false);
    house()->InitLevel(0, true);  // the first level starts, its tutorial pending
    auto* tutorial = TutorialManager::Instance();
    ASSERT_TRUE(wm::Input::joystickHorizontalLocked()) << "the tutorial opened";
    for (int step = 0; step < 4; ++step) tutorial->PlayTutorial();  // walk, look, aim, pick
    EXPECT_EQ(PlayerPrefs::GetInt(VC::CONTROL_TUTORIAL), 1);
    // The saved key is already 1 here while the field in memory is still 0; the retry below has to
    // bring the two together.
    EXPECT_EQ(house()->has_to_show_tutorial, 0) << "its last steps still run in this play";
    EXPECT_FLOAT_EQ(timer()->totalTime, 100) << "the tutorial's pick step starts the level";

    TimeOut();
    house()->OnMoreTimeClickNo();
    // Cleared so that the 100 checked below cannot be left over from the first start.
    timer()->totalTime = 0;
    house()->onCompleteRetry();
    Seconds(2);
    EXPECT_FLOAT_EQ(timer()->totalTime, 100) << "the retry starts its countdown itself";
    EXPECT_FALSE(wm::Input::joystickHorizontalLocked()) << "the player can turn";
    EXPECT_EQ(Sent("Tutorial:Start"), 0);
    EXPECT_EQ(house()->has_to_show_tutorial, 1) << "the retry read the saved key";
}

TEST_F(HouseFailure, ResumeKeepsTheFirstLevelsCountdownStoppedWhileItsTutorialIsPending) {
    struct Case {
        int tutorialDone;
        int saved;  // "control_t": the tutorial got past its pick step, which starts the countdown
        bool counting;
    };
    // The countdown stays stopped only when both values are 0. With the saved key at 1 the pick
    // step has been passed, so the clock runs even though the field still says pending.
    for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{1, 1, true}}) {
        Restart();
        PlayerPrefs::SetInt(VC::CONTROL_TUTORIAL, c.saved);
        Open(false);
        house()->has_to_show_tutorial = c.tutorialDone;
        // Started by hand so that every case has time to lose and only the resume decides whether
        // it runs on.
        timer()->StartTimer(50);
        house()->OnButtonPause();
        EXPECT_TRUE(house()->isPaused);
        EXPECT_TRUE(Shows(house()->PauseMenu));
        const std::string before = timer()->uiText ? timer()->uiText->text : "";
        house()->OnButtonResume();  // no ad layer: the resume runs at once
        EXPECT_FALSE(house()->isPaused);
        EXPECT_FALSE(Shows(house()->PauseMenu));
        const float left = VC::REMAINING_TIME;
        Seconds(3);
        timer()->PauseTimer();
        // A running clock loses about 3 s, a stopped one none; the 1 s margin separates the two
        // without depending on exact frames.
        EXPECT_EQ(VC::REMAINING_TIME < left - 1, c.counting)
            << "tutorial done " << c.tutorialDone << ", saved " << c.saved;
    }
}

TEST_F(HouseFailure, ErrorMessagesSayWhatToDoFirstByLevelType) {
    Open(false);
    auto* texts = MsgArray::Instance();
    struct Case {
        int type;
        bool thrown, washed;
        std::string title, text;
    };
    // In a diaper level the throwing away comes before the washing, and the first of the two still
    // open is named. The oven level asks for washing even with both flags set. The toy text is a
    // template filled with id 3, the same as RequiredToyId below.
    const Case cases[] = {
        {VC::LEVEL_CHICKEN_OVEN, true, true, "Complete Task", "Wash Hands first."},
        {VC::LEVEL_DIAPER_CHANGE_SIMPLE, false, false, "Complete Task",
         "Pull Of diaper and throw it in the trash bin first."},
        {VC::LEVEL_DIAPER_AND_POWDER, true, false, "Complete Task", "Wash Hands first."},
        {VC::LEVEL_CHOOSNI_SIMPLE, false, false, "Complete Task", texts->msgList[0][1]},
        {VC::LEVEL_FIND_TOY_SIMPLE, false, false, "Wrong Toy", texts->WithToyName(texts->msgList[2][1], 3)},
    };
    for (const Case& c : cases) {
        house()->HideAllDialogs();
        house()->currentLevel = c.type;
        house()->isThrownToBasket = c.thrown;
        house()->isHandWashed = c.washed;
        house()->RequiredToyId = 3;
        house()->showErrorMsg();
        EXPECT_TRUE(Shows(house()->mgsDialog)) << c.type;
        EXPECT_EQ(house()->dialogTitleTxt->text, c.title) << c.type;
        EXPECT_EQ(house()->msgTxt->text, c.text) << c.type;
        EXPECT_TRUE(house()->wasError);
    }
    // Both hands-on steps done in a diaper level: nothing to say.
    house()->HideAllDialogs();
    house()->currentLevel = VC::LEVEL_DIAPER_CHANGE_SIMPLE;
    house()->isThrownToBasket = house()->isHandWashed = true;
    house()->showErrorMsg();
    EXPECT_FALSE(Shows(house()->mgsDialog));
}

}  // namespace
