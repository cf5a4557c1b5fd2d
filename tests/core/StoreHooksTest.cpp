/*
 * Calls the store, events, mini game, unlock popup and badge hooks of a StoreManager and checks
 * which panels, flags and callbacks they touch. Build makes the numbered scene active and then
 * creates the manager with its panels, so it has to run before a test uses the members. Much of
 * what the hooks read and change is static state, which the tests set just before the call. Tests
 * that go through several cases tear the fixture down and build it again for each one. Where a
 * hook takes time, Frames moves the clock at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/platform/AnalyticsLog.h"
#include "frontend/BadgeDetailsHandler.h"
#include "frontend/HomePanel.h"
#include "frontend/ItemContainer.h"
#include "engine/ui/Text.h"
#include "frontend/MiniGamePopup.h"
#include "frontend/PopupManager.h"
#include "engine/prefs/SavePackage.h"
#include "frontend/StorePanel.h"
#include "services/AdManager_Intersititial.h"
#include "support/PrefsFixture.h"

namespace {

// A game manager with its store canvases, beside an ad layer and a store panel.
class StoreHooks : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        KeepFilesInDataDir();
    }
    // The scene index is fixed before the manager exists, because the hooks behave differently by
    // scene: 8 is the home, the others used here are levels.
    void Build(int sceneIndex) {
        wm::World::SetActiveScene(wm::World::AddScene("scene", "", sceneIndex));
        manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
        // The loop walks the addresses of the manager's fields, so the assignment fills the fields
        // themselves. The new panels start active, which means a panel found inactive later was
        // switched off by a hook or by the test.
        for (auto* slot : {&manager->store_canvas, &manager->store_coins_bar, &manager->store_keys_bar,
                           &manager->store_panel, &manager->reward_store_panel, &manager->store_bonus_penal,
                           &manager->traitsPanel, &manager->quizPanel, &manager->eventsPanle})
            *slot = wm::GameObject::Create("panel");
        ads = wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
        store = wm::GameObject::Create("Store")->AddComponent<StorePanel>();
    }
    StoreManager* manager = nullptr;
    AdManager_Intersititial* ads = nullptr;
    StorePanel* store = nullptr;
};

TEST_F(StoreHooks, LeavingTheStoreAsksForBannersOnlyAtHomeAndAnAdOnlyOutsideTheTutorial) {
    struct Case {
        int scene;
        bool tutorial, rectangleHidden, adAsked;
    };
    // Scene 8 hides the rectangle with or without the tutorial, and the tutorial holds back the ad
    // in both kinds of scene. The four rows therefore show that the two conditions do not depend
    // on each other.
    const Case cases[] = {{8, false, true, true}, {8, true, true, false}, {1, false, false, true}, {3, true, false, false}};
    for (const Case& c : cases) {
        // The framework calls SetUp once per test, not per row, so each row gets its fresh world
        // by hand. The framework's own TearDown then cleans up after the last row.
        TearDown();
        SetUp();
        Build(c.scene);
        int closes = 0, saves = 0;
        StoreManager::OnCloseEvent = [&] { ++closes; };
        StorePanel::OnCoinsGiven.Subscribe([&] { ++saves; });
        // Both selections start at real values so that the -1 expected after the exit can only
        // come from the reset.
        VariableConstants::SELECTED_STORE_CAT = 2;
        VariableConstants::SELECTED_STORE_SUB_CAT = 4;
        VariableConstants::STORE_TUTORIAL_PLAYING = c.tutorial;
        ads->isShowingMRect = true;
        VariableConstants::isInterstitialLoaded = true;  // a request for an ad clears it
        manager->OnStoreExit();
        EXPECT_EQ(!ads->isShowingMRect, c.rectangleHidden) << c.scene << " " << c.tutorial;
        EXPECT_EQ(!VariableConstants::isInterstitialLoaded, c.adAsked) << c.scene << " " << c.tutorial;
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(saves, 1);
        EXPECT_TRUE(wm::SavePackage::HasKey(VariableConstants::STORE_LIST));
        EXPECT_FALSE(manager->store_canvas->activeSelf());
        EXPECT_EQ(VariableConstants::SELECTED_STORE_CAT, -1);
        EXPECT_EQ(VariableConstants::SELECTED_STORE_SUB_CAT, -1);
    }
}

TEST_F(StoreHooks, TheBonusStoreCloseHidesWhicheverPanelWasOpenThenRaisesTheClose) {
    Build(1);
    std::vector<std::string> order;
    // The flag is read at the moment the close is raised. Since asking for an ad clears it, "ad,
    // close" proves the ad was requested before the listeners heard of the close.
    StoreManager::OnCloseEvent = [&] { order.push_back(VariableConstants::isInterstitialLoaded ? "close" : "ad, close"); };
    // With the quiz hidden, the first exit finds only the traits panel open and must leave the
    // reward store panel alone.
    manager->quizPanel->SetActive(false);
    VariableConstants::isInterstitialLoaded = true;
    manager->OnStoreBonusLevelExit();
    EXPECT_EQ(order, std::vector<std::string>{"ad, close"});
    EXPECT_FALSE(manager->store_bonus_penal->activeSelf());
    EXPECT_FALSE(manager->traitsPanel->activeSelf());
    EXPECT_FALSE(manager->store_canvas->activeSelf());
    EXPECT_TRUE(manager->reward_store_panel->activeSelf());  // the quiz was not open
    // The first exit switched the canvas off, so it is reopened with the quiz to give the second
    // exit something to hide. This time the reward store panel has to go as well.
    manager->store_canvas->SetActive(true);
    manager->quizPanel->SetActive(true);
    manager->OnStoreBonusLevelExit();
    EXPECT_FALSE(manager->quizPanel->activeSelf());
    EXPECT_FALSE(manager->reward_store_panel->activeSelf());
    EXPECT_FALSE(manager->store_canvas->activeSelf());
}

// The calls build on one another: each expectation describes the panels as the calls before it
// left them, so reordering them changes what is being tested.
TEST_F(StoreHooks, StoreCanvasesShowAndHideTheirParts) {
    Build(1);
    manager->HideStoreCanvas(true);
    EXPECT_FALSE(manager->store_canvas->activeSelf());
    EXPECT_FALSE(manager->store_coins_bar->activeSelf());
    EXPECT_FALSE(manager->traitsPanel->activeSelf());
    EXPECT_TRUE(manager->reward_store_panel->activeSelf());
    manager->ShowStoreCanvas(false, true);
    EXPECT_TRUE(manager->store_canvas->activeSelf());
    EXPECT_TRUE(manager->store_coins_bar->activeSelf());
    EXPECT_FALSE(manager->store_panel->activeSelf());
    manager->ShowStoreCanvas2(false);
    EXPECT_FALSE(manager->store_coins_bar->activeSelf());
    manager->ShowRewardStoreCanvas(false);
    EXPECT_TRUE(manager->store_keys_bar->activeSelf());
    EXPECT_FALSE(manager->reward_store_panel->activeSelf());
}

TEST_F(StoreHooks, TheEventsPanelLogsWhereItWasOpenedFrom) {
    for (bool home : {true, false}) {
        TearDown();
        SetUp();
        Build(home ? 8 : 2);
        // Only the home round gets a HomePanel, matching its scene 8; the other round opens the
        // panel from scene 2.
        if (home) wm::GameObject::Create("Home")->AddComponent<HomePanel>();
        // Build leaves the panel active, so it is hidden first; otherwise the check after the call
        // would pass without the hook doing anything.
        manager->eventsPanle->SetActive(false);
        VariableConstants::Analytics_Ready = true;
        bool closed = false;
        manager->ShowEventsPanel([&] { closed = true; });
        EXPECT_TRUE(manager->eventsPanle->activeSelf());
        const std::vector<std::string> expected = {
            home ? "Challenges_Opened_MainMenu" : "Challenges_Opened_InGame", "Challenges_Opened"};
        // The log is read from its beginning and can hold entries of other kinds, so only those
        // marked "analytics" are kept. The comparison is on the whole list, which also fixes the
        // order: the place first, then the general event.
        std::vector<std::string> sent;
        for (const auto& e : wm::AnalyticsLog::Since(0))
            if (e.value("sdk", "") == "analytics") sent.push_back(e.value("name", ""));
        EXPECT_EQ(sent, expected);
        // An assertion that stops the test is used here because the next line calls the stored
        // action, which must not be empty.
        ASSERT_TRUE(StoreManager::onCloseEventsPanel);
        StoreManager::onCloseEventsPanel();
        EXPECT_TRUE(closed);
    }
}

TEST_F(StoreHooks, TheMiniGamePopupHooksReachThePopupAndItsHud) {
    Build(1);
    auto* popup = wm::GameObject::Create("Popup")->AddComponent<MiniGamePopup>();
    popup->hud = wm::GameObject::Create("HUD");
    popup->pauseButton = wm::GameObject::Create("Pause")->AddComponent<wm::Button>();
    manager->miniGameStartMsgPopup = popup;
    // The popup is told no game number; it has to take 3 from this shared value.
    VariableConstants::CURRENT_MINI_GAME = 3;
    bool closed = false;
    manager->ShowMiniGameStartPopup([&] { closed = true; });
    EXPECT_EQ(popup->shownGame, 3);
    EXPECT_TRUE(VariableConstants::IS_PLAYING_MINIGAME);
    popup->onClose();
    EXPECT_TRUE(closed);
    int first = 0, second = 0;
    // Setting the pause action replaces the one before it. After two settings a single press runs
    // the second once and the first not at all.
    manager->SetMiniGamePauseButton([&] { ++first; });
    manager->SetMiniGamePauseButton([&] { ++second; });
    popup->pauseButton->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Build left this panel active, so one of the mini game calls above has hidden it.
    EXPECT_FALSE(manager->eventsPanle->activeSelf());
    manager->HideMiniGameHUD();
    EXPECT_FALSE(popup->hud->activeSelf());
}

// The popup slides in, stays its 3 s and slides out (0.5 + 3 + 0.5 s), then closes itself.
TEST_F(StoreHooks, TheUnlockPopupRunsItsCompletionWhenClosed) {
    Build(1);
    auto* holder = wm::GameObject::Create("Popups");
    auto* popups = holder->AddComponent<PopupManager>();
    popups->popup = wm::GameObject::Create("Popup", holder->transform());
    popups->titleText = wm::GameObject::Create("Title", popups->popup->transform())->AddComponent<wm::Text>();
    popups->messageText = wm::GameObject::Create("Message", popups->popup->transform())->AddComponent<wm::Text>();
    popups->blocker = wm::GameObject::Create("Blocker", holder->transform());
    // The start stays at the origin and the end is moved to y = 300, so the popup's height tells
    // whether the slide in has finished.
    popups->startPositionObject = wm::GameObject::Create("Start", holder->transform())->transform();
    popups->endPositionObject = wm::GameObject::Create("End", holder->transform())->transform();
    popups->endPositionObject->SetPosition({0, 300, 0});
    manager->popupManager = popups;
    bool done = false;
    manager->ShowEventUnlockPopup([&] { done = true; });
    EXPECT_EQ(popups->titleText->text, "Important Update");
    EXPECT_EQ(popups->messageText->text, "New changes have been applied to the system.");
    Frames(60);  // in and staying
    EXPECT_FLOAT_EQ(popups->popup->transform()->position().y, 300);
    EXPECT_TRUE(popups->blocker->activeSelf());
    // This brings the total to 60 + 170 = 230 frames, about 3.83 s, when the popup is sliding out
    // but has not closed. The next 20 frames reach about 4.17 s, past the 4 s end.
    Frames(2 * 60 + 50);
    EXPECT_FALSE(done) << "not before 4 s";
    EXPECT_TRUE(popups->popup->activeSelf());
    Frames(20);
    EXPECT_TRUE(done);
    EXPECT_FALSE(popups->popup->activeSelf());
    EXPECT_FALSE(popups->blocker->activeSelf());
    EXPECT_NE(std::find(log.begin(), log.end(), "Popup closed!"), log.end());
}

// The rank event recounts the rows of an enabled rank panel only; showing the panel refreshes
// it first and keeps the close action for its Back.
TEST_F(StoreHooks, BadgeRecalculationReachesOnlyEnabledHandlers) {
    Build(1);
    manager->CalculateBadgeDetails();  // nobody listening: nothing happens
    auto* screen = wm::GameObject::Create("BadgeScreen");
    // The screen stays inactive while the handler's data and rows are attached, because the
    // handler counts as soon as it is enabled.
    screen->SetActive(false);
    auto* handler = screen->AddComponent<BadgeDetailsHandler>();
    // Two entries for the one badge type give the total of 2. The first number follows the
    // position in the plan: 0 gives "1 / 2" and 1 gives "2 / 2".
    handler->levelPlansData.levelPlans = {LevelPlan{1, {{0, 0}, {0, 1}}}};
    handler->badgeData = {BadgeData{{LevelType{0, "Baby care"}}}};
    handler->contentHolder = wm::GameObject::Create("Rows", screen->transform());
    auto* row = wm::GameObject::Create("Row", handler->contentHolder->transform())->AddComponent<ItemContainer>();
    row->percentCount = wm::GameObject::Create("Count", row->transform())->AddComponent<wm::Text>();
    manager->badgeDetailsPanel = wm::GameObject::Create("Details", screen->transform());
    manager->badgeDetailsPanel->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(row->percentCount->text, "1 / 2");
    // Changing the position does not touch the text by itself; the row is rewritten only when the
    // event reaches the handler.
    VariableConstants::CURRENT_LEVEL_ID_OF_LP = 1;
    manager->CalculateBadgeDetails();
    EXPECT_EQ(row->percentCount->text, "2 / 2");
    bool closed = false;
    VariableConstants::CURRENT_LEVEL_ID_OF_LP = 0;
    manager->ShowBadgeDetails([&] { closed = true; });
    EXPECT_EQ(row->percentCount->text, "1 / 2") << "refreshed before it shows";
    EXPECT_TRUE(manager->badgeDetailsPanel->activeSelf());
    manager->badDetailCloseAction();
    EXPECT_TRUE(closed);
    // The position moves on to 1 again, which an enabled handler would show as "2 / 2". The
    // unchanged "1 / 2" shows that the disabled one was not reached.
    handler->SetEnabled(false);
    VariableConstants::CURRENT_LEVEL_ID_OF_LP = 1;
    manager->CalculateBadgeDetails();
    EXPECT_EQ(row->percentCount->text, "1 / 2");
}

}  // namespace
