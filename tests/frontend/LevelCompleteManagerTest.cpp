/*
 * Drives the screen shown at the end of a level through the game manager that owns it.
 * InitCompleteParticles makes the panel inactive, ShowCompleteDialog hands it over, and from then
 * on LevelCompleteManager::Instance() finds it. Plan, position and mode travel as
 * VariableConstants statics set ahead of the hand-over, not as arguments. The tests then press
 * buttons, run frames and compare the widgets, the saved coins, keys and traits, and the counters
 * raised by the callbacks. The last test does the same in a running game, steered by text
 * commands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "core/KeysManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/net/Reachability.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SavePackage.h"
#include "engine/ui/Button.h"
#include "frontend/LevelCompleteManager.h"
#include "services/AdManager_Intersititial.h"
#include "support/GameProcess.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;

// The game manager of the home scene and the screen it makes from its resource.
class CompleteScreen : public wm::test::PrefsFixture {
protected:
    // The base set-up goes first because dir is handed to SetPaths right after it. The alert
    // starts hidden, so a test that later finds it active knows that a refused press raised it.
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
        manager->alert_dialog = wm::GameObject::Create("alert");
        manager->alert_dialog->SetActive(false);
        // Plan 0 has four levels and plan 1 has three, so their last positions are 3 and 2. The
        // title test depends on these lengths.
        manager->level_plans = {LevelN{1, {0, 1, 2, 3}}, LevelN{1, {4, 5, 6}}};
        // The starting balance behind the expected sums: 250 after a 50 coin level, 300 after a
        // mini-game's 100, 800 after a bonus of 600.
        wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, 200);
    }
    // SetPaths is static, so without this reset the directory of one test would still be set when
    // the next one begins.
    void TearDown() override {
        wm::Application::SetPaths(".", ".");
        PrefsFixture::TearDown();
    }
    // The last step of a level of `levelTime` seconds done with `left` seconds to spare.
    LevelCompleteManager* Open(float levelTime = 150, float left = 90) {
        // Part of each Open, so a loop can open the screen once per case. A test that must change
        // the screen before it is shown calls this itself and then HandOver.
        manager->InitCompleteParticles();
        return HandOver(levelTime, left);
    }
    // The hand-over of the screen the game manager has made already.
    LevelCompleteManager* HandOver(float levelTime = 150, float left = 90) {
        // The dialog receives only the level's total time; the time left reaches it through this
        // static, so it has to be set before the call. With the defaults 90 of 150 seconds are
        // left, a share of 0.6, which pays 50 coins.
        VC::REMAINING_TIME = left;
        // Each counter shows which callback ran: started at the hand-over, next when the screen
        // closes, claimed after the bonus payment. The lambdas capture this, so the fixture has to
        // outlive their last call.
        manager->ShowCompleteDialog(VC::CURRENT_LEVEL_ID_OF_LP, levelTime, [this] { ++started; }, nullptr, nullptr,
                                    [this] { ++next; }, [this] { ++claimed; });
        return LevelCompleteManager::Instance();
    }
    // An unset reference counts as not shown. An object that is active itself but sits under an
    // inactive parent is not shown either, which is why hiding the canvas hides its buttons here.
    static bool Shown(const wm::Ref<wm::GameObject>& o) { return o && o->activeInHierarchy(); }
    // Unlike Shown this has no null check: the reference must be set and its object must carry a
    // Button.
    static wm::Button* ButtonOf(const wm::Ref<wm::GameObject>& o) { return o->GetComponent<wm::Button>(); }
    static bool Interactable(const wm::Ref<wm::GameObject>& o) { return ButtonOf(o)->interactable(); }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a float
    // product a hair under a whole number does not lose one: 1.6 s gives 96 frames.
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    StoreManager* manager = nullptr;
    // Zero at the start of a test, but SetUp does not touch them. A test that calls SetUp again
    // for each case has to reset them itself.
    int started = 0, next = 0, claimed = 0;
};

TEST_F(CompleteScreen, TheHandOverShowsTheScreenMadeFromItsResourceAndNoThanksPaysThenNextHandsBack) {
    VC::CURRENT_STORY_LEVEL = 1;
    VC::CURRENT_LEVEL_ID_OF_LP = 0;
    manager->InitCompleteParticles();
    ASSERT_TRUE(manager->level_complete_panel);
    EXPECT_FALSE(manager->level_complete_panel->activeSelf());
    EXPECT_EQ(LevelCompleteManager::Instance(), nullptr) << "not shown before the hand-over";
    LevelCompleteManager* screen = Open(150, 90);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(started, 1);
    const auto& quotes = VC::level_complete_msgs;
    // The search stops before the last message, and find returns that same end when nothing
    // matches. The title must therefore be one of the messages before the last; the last one
    // itself would fail the check.
    EXPECT_NE(std::find(quotes.begin(), quotes.end() - 1, screen->level_title->text), quotes.end() - 1);
    EXPECT_FALSE(Shown(screen->btn_no_thanks));
    Frames(1);
    // 60 % of the time is left, which gives 40 + 10. The balance in the next check is still 200,
    // since nothing is paid until the player chooses.
    EXPECT_EQ(screen->txtCoinsGiven->text, "50");
    EXPECT_EQ(screen->coins_manager->Coins(), 200);
    EXPECT_EQ(screen->badge->sprite, "badges/unlock/2");
    EXPECT_EQ(screen->nextBadgeLock->path, "badges/lock/3");
    // No thanks is hidden at the hand-over and has appeared by this time. Other tests wait 1.6 s
    // before they use it.
    Wait(1.5f);
    EXPECT_TRUE(Shown(screen->btn_no_thanks));
    ButtonOf(screen->btn_no_thanks)->Press();
    // Long enough for the coin icons to land and for the Next button to take their place.
    Wait(5);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 250);
    EXPECT_TRUE(Shown(screen->btn_next));
    EXPECT_TRUE(Shown(screen->storylevelBar));
    EXPECT_EQ(next, 0) << "only Next hands back";
    ButtonOf(screen->btn_next)->Press();
    EXPECT_EQ(next, 1);
}

TEST_F(CompleteScreen, TheThumbsUpHandsWaveOnceThenTheirClipHidesThem) {
    VC::CURRENT_STORY_LEVEL = 1;
    VC::CURRENT_LEVEL_ID_OF_LP = 0;
    LevelCompleteManager* screen = Open(150, 90);
    ASSERT_NE(screen, nullptr);
    Frames(1);
    ASSERT_TRUE(Shown(screen->lc_hands));
    // The two waits bracket the end of the clip: the hands are still there about 2 s after the
    // first frame and gone about 1 s later.
    Wait(2);
    EXPECT_TRUE(Shown(screen->lc_hands)) << "still waving";
    Wait(1);
    EXPECT_FALSE(Shown(screen->lc_hands));
}

TEST_F(CompleteScreen, TitleIsTheBonusUnlockOnThePlansLastLevelAndBadgesFollowThePlan) {
    struct Case {
        int plan, position;
        bool bonusTitle;
        std::string badge, nextLock;
    };
    // Plan p shows unlocked badge p + 1 and locked badge p + 2, so plan 1 gives 2 and 3. Rows two
    // and three differ only in position, which shows that the title depends on it and the badges
    // do not. Plan 16 lies beyond the two plans set up above and must still open.
    const Case cases[] = {
        {0, 3, true, "badges/unlock/1", "badges/lock/2"},
        {1, 2, true, "badges/unlock/2", "badges/lock/3"},
        {1, 1, false, "badges/unlock/2", "badges/lock/3"},
        {16, 0, false, "badges/unlock/17", "badges/lock/2"},  // the last rank points back to badge 2
    };
    for (const auto& c : cases) {
        VC::CURRENT_STORY_LEVEL = c.plan;
        VC::CURRENT_LEVEL_ID_OF_LP = c.position;
        LevelCompleteManager* screen = Open();
        Frames(1);
        // The row number is the distance from the start of the array, which works only because c
        // is a reference into it. A copied c would give a meaningless number.
        const std::string row = "row " + std::to_string(&c - cases);
        EXPECT_EQ(screen->level_title->text == LevelCompleteManager::kBonusTitle, c.bonusTitle) << row;
        EXPECT_EQ(screen->badge->sprite, c.badge) << row;
        EXPECT_EQ(screen->nextBadgeLock->path, c.nextLock) << row;
    }
}

TEST_F(CompleteScreen, TwoXIsClosedOnTheFirstTwoLevelsOfTheFirstPlan) {
    struct Case {
        int plan, position;
        bool miniGame, open;
    };
    // Positions 0 and 1 of plan 0 are closed; position 2 of that plan and position 0 of the next
    // are open. The last row repeats the first with a mini-game, which opens the offer in spite of
    // the position.
    const Case cases[] = {
        {0, 0, false, false}, {0, 1, false, false}, {0, 2, false, true},
        {1, 0, false, true},  {0, 0, true, true},  // a mini-game opens it when the row slides in
    };
    for (const auto& c : cases) {
        VC::CURRENT_STORY_LEVEL = c.plan;
        VC::CURRENT_LEVEL_ID_OF_LP = c.position;
        VC::IS_PLAYING_MINIGAME = c.miniGame;
        LevelCompleteManager* screen = Open(c.miniGame ? -1 : 150);
        const std::string row = "row " + std::to_string(&c - cases);
        Wait(2.2f);  // the row has slid in
        EXPECT_EQ(Interactable(screen->btn_2x), c.open) << row;
        // The first child of No thanks is active exactly where 2x is closed.
        EXPECT_EQ(screen->btn_no_thanks->transform()->GetChild(0)->gameObject()->activeSelf(), !c.open) << row;
        // Checked a second time because the timer must not open a 2x that the level keeps closed.
        // The mini-game row is checked only before it.
        Wait(2);  // the interaction timer
        if (!c.miniGame) {
            EXPECT_EQ(Interactable(screen->btn_2x), c.open) << row;
        }
    }
}

TEST_F(CompleteScreen, NextHandsBackOnceHoweverOftenItIsPressedAndOfflineNotAtAll) {
    LevelCompleteManager* screen = Open();
    Wait(1.6f);
    screen->OnNoThanksClick();
    Wait(5);
    ASSERT_TRUE(Shown(screen->btn_next));
    // A press without a connection must use nothing up: the callback does not run and the button
    // stays interactable, so the same button works once the device is online again.
    wm::Reachability::SetDeviceOnline(false);
    ButtonOf(screen->btn_next)->Press();
    EXPECT_EQ(next, 0);
    EXPECT_TRUE(manager->alert_dialog->activeSelf()) << "the network error";
    EXPECT_TRUE(Interactable(screen->btn_next));
    wm::Reachability::SetDeviceOnline(true);
    // Set only to see that closing the screen clears it.
    VC::IS_SHOW_SKIP_LEVEL = true;
    ButtonOf(screen->btn_next)->Press();
    // Three ways to close twice are tried: a second press in the same frame, one after 0.2 s, and
    // a direct call that goes round the button. The counter must stay at 1 through all of them.
    ButtonOf(screen->btn_next)->Press();
    Wait(0.2f);
    ButtonOf(screen->btn_next)->Press();
    screen->CloseCompleteDialog();  // a chapter's own close after its interstitial
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(VC::IS_SHOW_SKIP_LEVEL);
    EXPECT_FALSE(Interactable(screen->btn_next));
    EXPECT_EQ(ButtonOf(screen->btn_next)->onClick.listenerCount(), 0);
    // The screen object is destroyed during this wait, so the checks after it use Instance() and
    // the counter and no longer the screen pointer.
    Wait(3);
    EXPECT_EQ(LevelCompleteManager::Instance(), nullptr) << "the screen is gone 3 s after Next";
    EXPECT_EQ(next, 1);
}

TEST_F(CompleteScreen, WithoutAnAdTheMiniGameScreenClosesOnceRightAfterItsPayment) {
    // None makes no ad layer at all. The other three make one and then stop the ad by the
    // connection, by canShowAd, or by a fill setting that yields no ad.
    enum class Ads { None, Offline, PacingHoldsOff, NothingLoaded };
    for (Ads ads : {Ads::None, Ads::Offline, Ads::PacingHoldsOff, Ads::NothingLoaded}) {
        // Each case needs fresh preferences and a fresh scene. Tearing down first pairs with the
        // SetUp that the test framework has already run, and the last SetUp here is paired with
        // the framework's own TearDown.
        TearDown();
        SetUp();
        next = 0;
        if (ads != Ads::None) {
            // Has to precede the creation of the ad layer, so that the setting is in place for its
            // first load.
            if (ads == Ads::NothingLoaded) wm::AdMediationSdk::settings().fill = wm::AdFill::NoFill;
            auto* layer = wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
            Wait(12);
            layer->canShowAd = ads != Ads::PacingHoldsOff;
        }
        VC::IS_PLAYING_MINIGAME = true;
        VC::CURRENT_MINI_GAME = 1;
        LevelCompleteManager* screen = Open(-1, 0);
        Wait(1.6f);
        const std::string row = "case " + std::to_string(static_cast<int>(ads));
        // The connection drops only after the layer has had its 12 s and the screen is open, so
        // what is tested is the close and not the loading.
        if (ads == Ads::Offline) wm::Reachability::SetDeviceOnline(false);
        screen->OnNoThanksClick();
        wm::GameObject* blocker = screen->coins_manager->blocker.get();
        int frames = 0;
        // The blocker is active while the payment runs, so the loop ends in the very frame it
        // finishes. The limit of 600 frames, 10 s, makes a payment that never ends fail the test
        // instead of hanging it.
        while (blocker->activeSelf() && frames++ < 600) {
            EXPECT_EQ(next, 0) << row;
            Frames(1);
        }
        wm::Reachability::SetDeviceOnline(true);
        EXPECT_EQ(next, ads == Ads::Offline ? 0 : 1) << row << ": closed in the frame the payment ended";
        if (ads == Ads::Offline) {
            EXPECT_TRUE(manager->alert_dialog->activeSelf()) << row;
            continue;
        }
        EXPECT_FALSE(Shown(screen->btn_next)) << row;
        // Leaves time for a late second close to show up in the counter. The balance is 200 plus
        // the 100 of a mini-game without a time.
        Wait(4);
        EXPECT_EQ(next, 1) << row;
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 300) << row;
    }
}

TEST_F(CompleteScreen, SkipAndBonusModesShowTheirOwnParts) {
    VC::CURRENT_LEVEL_ID_OF_LP = 2;
    VC::IS_SHOW_SKIP_LEVEL = true;
    LevelCompleteManager* screen = Open();
    EXPECT_FALSE(Shown(screen->coins_popup));
    EXPECT_FALSE(Shown(screen->traitPanel));
    EXPECT_TRUE(Shown(screen->btn_next));
    EXPECT_TRUE(Shown(screen->storylevelBar));
    // Well past the 1.5 s at which No thanks appears on a normal level, so a late button would be
    // caught.
    Wait(5);
    EXPECT_FALSE(Shown(screen->btn_no_thanks)) << "no base reward on a skipped level";
    ButtonOf(screen->btn_next)->Press();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 200);

    // Closing the first screen has cleared the skip flag, so this second one opens in bonus mode
    // alone.
    VC::IS_SHOW_BONUS_REWARD = true;
    screen = Open();
    EXPECT_FALSE(Shown(screen->welldone));
    EXPECT_TRUE(Shown(screen->bonusPopupObjects[0]));
    Frames(1);
    ButtonOf(screen->btnTaptoOpen)->Press();
    Wait(1.2f);
    EXPECT_FALSE(Shown(screen->btn_no_thanks));
    // Pays 600, which takes the balance from 200 to 800. The canvas then stays hidden until
    // ShowNext brings it back, and that call also ends bonus mode.
    screen->OnBtnClaim();
    Wait(5);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 800);
    EXPECT_FALSE(Shown(screen->lc_canvas));
    screen->ShowNext();  // the store tutorial is over
    EXPECT_TRUE(Shown(screen->lc_canvas));
    EXPECT_FALSE(Shown(screen->bonusPopupObjects[0]));
    EXPECT_TRUE(Shown(screen->btn_next));
    EXPECT_FALSE(VC::IS_SHOW_BONUS_REWARD);
}

TEST_F(CompleteScreen, ALostRaceOffersAReplayForKeysAndRefusesItWithoutThem) {
    VC::IS_PLAYING_MINIGAME = true;
    VC::CURRENT_MINI_GAME = 3;  // the diaper race
    VC::IS_MOTHER_WIN_IN_MINIGAME = false;
    auto* keys = wm::GameObject::Create("Keys")->AddComponent<KeysManager>();
    keys->coins_alert_panel = wm::GameObject::Create("alert");
    keys->coins_alert_panel->SetActive(false);
    LevelCompleteManager* screen = Open(-1, 0);
    Frames(1);
    // While this is set the level buttons do not return after a payment, so a lost race offers the
    // replay and no Next.
    EXPECT_TRUE(screen->isSkipNextButton);
    EXPECT_TRUE(Shown(screen->diapersCollectPanel));
    EXPECT_TRUE(Shown(screen->btnReplay));
    EXPECT_FALSE(Shown(screen->btn_2x));
    EXPECT_FALSE(Shown(screen->btn_next));
    EXPECT_FALSE(Shown(screen->welldone));

    // Sets the total and does not add to it. With 9 keys the price of 10 is refused: the count
    // stays 9, the alert opens, and the button remains usable for another try.
    VC::UpdateKeys(9);
    ButtonOf(screen->btnReplay)->Press();  // the price is 10 keys
    EXPECT_TRUE(keys->coins_alert_panel->activeSelf());
    EXPECT_EQ(VC::CURRENT_KEY_COLLECT_TARGET, 1);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS), 9);
    EXPECT_TRUE(Interactable(screen->btnReplay));

    VC::UpdateKeys(25);
    // 25 keys less 10 leave 15. The button is shut at once, so a second press cannot charge again.
    ButtonOf(screen->btnReplay)->Press();
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS), 15);
    EXPECT_FALSE(Interactable(screen->btnReplay));
}

// The rows of the traits panel, each hidden with a placeholder icon.
std::vector<TraitItemUI> TraitRows(int count) {
    // Rows start hidden, without text and with a known icon, so a test can tell a row the screen
    // filled from one it left alone.
    std::vector<TraitItemUI> rows;
    for (int i = 0; i < count; ++i) {
        TraitItemUI row;
        row.item = wm::GameObject::Create("Trait" + std::to_string(i));
        row.item->SetActive(false);
        row.txtTraitName = wm::GameObject::Create("Name")->AddComponent<wm::Text>();
        row.txtTraitAmount = wm::GameObject::Create("Amount")->AddComponent<wm::Text>();
        row.traitIcon = wm::GameObject::Create("Icon")->AddComponent<wm::Image>();
        row.traitIcon->sprite = "placeholder";
        rows.push_back(row);
    }
    return rows;
}

// Reads the saved copy, which the test compares separately from the manager's points in memory. If
// nothing loads, the vector stays empty and equals neither expected result.
std::vector<int> SavedTraits() {
    std::vector<int> saved;
    wm::SavePackage::Load(VC::TRAITS_DATA, saved);
    return saved;
}

// The lesson of plan 0, position 2 raises three traits; the panel has two rows, and only
// the first trait is listed under the lesson's main trait.
TEST_F(CompleteScreen, TheLevelsLessonRaisesItsTraitsShownRowByRowSilentInBonusModeAndNotAtAllWhenSkipped) {
    // The lesson's leading 1 selects gameTraits[1], whose only listed subtrait is Empathy. The two
    // empty LevelTrait entries below are fillers that put the lesson at position 2.
    manager->gameTraits.resize(2);
    manager->gameTraits[1].subtraits = {SubTrait{7, "Empathy", 0, "traits/empathy"}};
    manager->storyLevelTraits = {StoryLevelTrait{
        0, {LevelTrait{}, LevelTrait{},
            LevelTrait{1, "Caring", "A fed baby sleeps well.",
                       {{TraitType::Empathy, 5}, {TraitType::Patience, 4}, {TraitType::Hygiene, 3}}}}}};
    std::vector<int> raised(kTraitCount, 0);
    // The slots of Empathy, Patience and Hygiene. Hygiene has no row in the panel but must be
    // raised all the same.
    raised[7] = 5, raised[9] = 4, raised[6] = 3;
    struct Case {
        const char* mode;
        bool* flag;
        bool panelShown;
        bool saved;
    };
    // Showing and saving are separate: bonus mode saves without showing the panel, while a skipped
    // level and a mini-game do neither.
    const Case cases[] = {
        {"normal", nullptr, true, true},
        {"bonus reward", &VC::IS_SHOW_BONUS_REWARD, false, true},
        {"skipped", &VC::IS_SHOW_SKIP_LEVEL, false, false},
        {"mini-game", &VC::IS_PLAYING_MINIGAME, false, false},
    };
    for (const auto& c : cases) {
        // Both the memory and the saved copy go back to zero for each case. Otherwise the bonus
        // case would add to the normal one and find Empathy at 10 instead of 5.
        manager->traitsPoints.assign(kTraitCount, 0);
        wm::SavePackage::Save(VC::TRAITS_DATA, manager->traitsPoints);
        VC::CURRENT_STORY_LEVEL = 0;
        VC::CURRENT_LEVEL_ID_OF_LP = 2;
        if (c.flag) *c.flag = true;
        // Open cannot be used here, because the rows must be placed on the made screen before the
        // hand-over fills them. The later comparison with made confirms that this same screen was
        // handed over.
        manager->InitCompleteParticles();
        auto* made = manager->level_complete_panel->GetComponent<LevelCompleteManager>();
        made->traitItems = TraitRows(2);
        LevelCompleteManager* screen = HandOver();
        // Cleared right after the hand-over so that it does not leak into the next case.
        if (c.flag) *c.flag = false;
        ASSERT_EQ(screen, made) << c.mode;
        EXPECT_EQ(Shown(screen->traitPanel), c.panelShown) << c.mode;
        EXPECT_EQ(SavedTraits(), c.saved ? raised : std::vector<int>(kTraitCount, 0)) << c.mode;
        EXPECT_EQ(manager->traitsPoints, c.saved ? raised : std::vector<int>(kTraitCount, 0)) << c.mode;
        const auto& rows = screen->traitItems;
        EXPECT_EQ(rows[0].item->activeSelf(), c.panelShown) << c.mode;
        EXPECT_EQ(rows[1].item->activeSelf(), c.panelShown) << c.mode;
        if (!c.panelShown) {
            EXPECT_EQ(screen->titleTrait->text, "") << c.mode;
            EXPECT_EQ(rows[0].txtTraitAmount->text, "") << c.mode;
            continue;
        }
        EXPECT_EQ(screen->titleTrait->text, "Caring");
        EXPECT_EQ(screen->traitDescription->text, "A fed baby sleeps well.");
        EXPECT_EQ(rows[0].txtTraitName->text, "Empathy");
        EXPECT_EQ(rows[0].txtTraitAmount->text, "+5");
        EXPECT_EQ(rows[0].traitIcon->sprite, "traits/empathy");
        EXPECT_EQ(rows[1].txtTraitName->text, "Patience");
        EXPECT_EQ(rows[1].txtTraitAmount->text, "+4");
        EXPECT_EQ(rows[1].traitIcon->sprite, "placeholder") << "not listed under the main trait";
        EXPECT_FALSE(screen->level_title->gameObject()->activeSelf()) << "the lesson takes the title's place";
    }
}

TEST_F(CompleteScreen, APositionWithoutALessonShowsAnEmptyPanelAndRaisesNothing) {
    // Only position 0 has a lesson, so 1 is just past the end of the list and -1 lies before its
    // start. Both must be handled without reading outside it.
    manager->storyLevelTraits = {StoryLevelTrait{0, {LevelTrait{0, "Only", "", {{TraitType::IQ, 9}}}}}};
    for (const int position : {1, -1}) {
        VC::CURRENT_LEVEL_ID_OF_LP = position;
        LevelCompleteManager* screen = Open();
        EXPECT_TRUE(Shown(screen->traitPanel)) << position;
        EXPECT_EQ(screen->titleTrait->text, "") << position;
        EXPECT_EQ(manager->traitsPoints, std::vector<int>(kTraitCount, 0)) << position;
    }
}

// No thanks on the first level's screen moves the control tutorial past its walk, once the
// house has nothing pending and the tutorial waits at that step.
TEST_F(CompleteScreen, NoThanksAdvancesTheControlTutorialOnlyWhereItWaitsForTheScreen) {
    struct Case {
        int houseTutorialPending;  // the house's has_to_show_tutorial
        int counter;
        int counterAfter;
    };
    // The counter moves only with a flag of 1 and a count of 5, and then to 6. Each other row
    // changes one of the two: the flag off, a step too early, a step too late.
    const Case cases[] = {{1, 5, 6}, {0, 5, 5}, {1, 4, 4}, {1, 6, 6}};
    for (const auto& c : cases) {
        auto* house = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
        house->SetEnabled(false);  // only its tutorial state matters here
        house->has_to_show_tutorial = c.houseTutorialPending;
        auto* tutorial = wm::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        tutorial->SetEnabled(false);
        tutorial->Tutorial_Counter = c.counter;
        LevelCompleteManager* screen = Open();
        Wait(1.6f);
        ButtonOf(screen->btn_no_thanks)->Press();
        EXPECT_EQ(tutorial->Tutorial_Counter, c.counterAfter) << c.houseTutorialPending << "/" << c.counter;
        // Destroyed at once, so that the next case's house and tutorial are the only ones in the
        // scene.
        wm::DestroyImmediate(house->gameObject());
        wm::DestroyImmediate(tutorial->gameObject());
    }
}

TEST(CompleteScreenInTheGame, TheGameManagersScreenPaysOnNoThanksAndTakesOneTapOfNext) {
    // Each of the ten commands brings one answer in the same order, so index 5 is the tap on No
    // thanks, 7 the saved coins, and 8 and 9 the two taps on Next.
    const auto run = wm::test::RunGame(
        "set-pref show_age_once1 int 1\n"
        "wait 10\n"
        "call GameManager StoreManager InitCompleteParticles\n"
        "call GameManager StoreManager Testt\n"
        "wait 2\n"
        "tap \"No thanks\"\n"
        "wait 4\n"
        "pref player_coins\n"
        "tap Next\n"
        "tap Next\n");
    // Stops here if the game ended early, since the checks below index the answers directly.
    ASSERT_EQ(run.answers.size(), 10u) << run.stderrText;
    EXPECT_EQ(run.answers[5]["ok"], true);
    EXPECT_EQ(run.answers[7]["value"], 40) << run.answers[7];
    EXPECT_EQ(run.answers[8]["ok"], true);
    EXPECT_EQ(run.answers[9]["ok"], false) << "Next is shut after its first tap";
    EXPECT_EQ(run.exitCode, 1);
}

}  // namespace
