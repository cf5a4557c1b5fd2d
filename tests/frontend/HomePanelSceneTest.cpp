// The main menu as the home scene has it: its buttons pressed as the player presses them,
// the game manager's screens they open and close, and the menu's start-up calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CoinsManagerCV.h"
#include "core/KeysManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/HomePanel.h"
#include "services/AdManager_Intersititial.h"
#include "frontend/HomeSceneFixture.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;
using HomeScene = wm::test::HomeSceneFixture;

// Each store button opens its own screen of the game manager and nothing else; the screen's
// close button brings the menu back with every store screen hidden.
TEST_F(HomeScene, StoreButtonsOpenTheirScreenAndItsCloseButtonHidesEveryStoreScreen) {
    struct Case {
        const char* button;
        const char* event;  // nullptr: none
        bool canvas, store, coins, traits, rewards, keys;
        const char* close;
    };
    const Case cases[] = {
        {"Store", VC::MM_SHOP_EVENT, true, true, true, false, false, false,
         "GameManager/StoreCanvas/StorePanel/Close"},
        {"Collectables", VC::MM_COLLECTABLES_EVENT, false, false, false, false, true, true,
         "GameManager/RewardStorePanel/Close"},
        {"Traits", nullptr, true, false, true, true, false, false, "GameManager/StoreCanvas/TraitsPanel/Close"},
    };
    for (const Case& c : cases) {
        Open();
        VC::pendingEvents.clear();
        VC::BAR_SELECT = 3;
        Press(std::string("MainMenu/Buttons/") + c.button);
        EXPECT_EQ(Shown(game->store_canvas), c.canvas) << c.button;
        EXPECT_EQ(Shown(game->store_panel), c.store) << c.button;
        EXPECT_EQ(Shown(game->store_coins_bar), c.coins) << c.button;
        EXPECT_EQ(Shown(game->traitsPanel), c.traits) << c.button;
        EXPECT_EQ(Shown(game->reward_store_panel), c.rewards) << c.button;
        EXPECT_EQ(Shown(game->store_keys_bar), c.keys) << c.button;
        if (c.event) {
            EXPECT_TRUE(Logged(c.event)) << c.button;
        }
        if (c.traits) {
            EXPECT_EQ(VC::BAR_SELECT, 0) << "the traits open on their first tab";
        }
        Press(c.close);
        for (const auto* screen : {&game->store_canvas, &game->store_panel, &game->traitsPanel,
                                   &game->reward_store_panel, &game->store_keys_bar})
            EXPECT_FALSE(Shown(*screen)) << c.button << " closed";
        EXPECT_TRUE(HomePanel::Instance()->btnsView->activeInHierarchy()) << c.button;
    }
}

TEST_F(HomeScene, WithoutTheGameManagerTheStoreButtonsDoNothing) {
    Open();
    wm::DestroyImmediate(game->gameObject());
    VC::pendingEvents.clear();
    for (const char* button : {"Store", "Collectables", "Traits"}) Press(std::string("MainMenu/Buttons/") + button);
    EXPECT_FALSE(Logged(VC::MM_SHOP_EVENT));
    EXPECT_FALSE(Logged(VC::MM_COLLECTABLES_EVENT));
}

// Coming back to the menu (from a level or a mini-game) finds no store screen left open, and
// the plan's chat cut-scene ready when the plan starts there.
TEST_F(HomeScene, ReturningToTheMenuHidesTheStoreScreensAndPreparesThePlansCutScene) {
    Open();
    Press("MainMenu/Buttons/Store");
    Press("MainMenu/Buttons/Collectables");
    ASSERT_TRUE(Shown(game->store_canvas));
    ASSERT_EQ(game->mChatCutscene, nullptr);
    int plan = 0;
    while (plan < static_cast<int>(game->sl_cs_pos.size()) && game->sl_cs_pos[plan].playAtPosition == -1) ++plan;
    ASSERT_LT(plan, static_cast<int>(game->sl_cs_pos.size())) << "a plan with a cut-scene";
    VC::CURRENT_STORY_LEVEL = plan;
    VC::CURRENT_LEVEL_ID_OF_LP = 0;
    GameObject* menu = HomePanel::Instance()->gameObject();
    menu->SetActive(false);
    menu->SetActive(true);
    EXPECT_FALSE(Shown(game->store_canvas));
    EXPECT_FALSE(Shown(game->reward_store_panel));
    EXPECT_NE(game->mChatCutscene, nullptr) << "plan " << plan;
}

TEST_F(HomeScene, ReturningFromAMiniGameOpenedHereReopensTheEventsPanelOnce) {
    VC::SetIS_RETURN_FROM_MINIGAME(true);
    Open();
    EXPECT_TRUE(Shown(game->eventsPanle));
    EXPECT_FALSE(VC::IS_RETURN_FROM_MINIGAME());
    game->eventsPanle->SetActive(false);
    GameObject* menu = HomePanel::Instance()->gameObject();
    menu->SetActive(false);
    menu->SetActive(true);
    EXPECT_FALSE(Shown(game->eventsPanle));
}

// The intro cut-scene goes 0.2 s after start, once the very first level is behind the player.
TEST_F(HomeScene, TheIntroCutSceneGoesOncePastTheFirstLevel) {
    struct Case {
        int plan, position;
        bool kept;
    };
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {2, 0, false}};
    for (const Case& c : cases) {
        Open(c.plan, c.position);
        ASSERT_NE(game->mCutScene, nullptr);
        Frames(6);  // 0.1 s
        EXPECT_NE(game->mCutScene, nullptr) << "not before 0.2 s";
        Frames(12);
        EXPECT_EQ(game->mCutScene != nullptr, c.kept) << c.plan << "/" << c.position;
    }
}

TEST_F(HomeScene, TheRanksAreWorkedOutOnceAndASecondAndAHalfAfterStart) {
    Open();
    int raised = 0;
    StoreManager::myMultiDelegate.Subscribe([&] { ++raised; });
    Frames(80);  // 1.35 s
    EXPECT_EQ(raised, 0);
    Frames(20);
    EXPECT_EQ(raised, 1);
    Frames(120);
    EXPECT_EQ(raised, 1);
    StoreManager::myMultiDelegate.Clear();
}

// A resume left by a chapter that opened the events panel belongs to a scene that is gone;
// the menu's events button opens the panel without it.
TEST_F(HomeScene, TheEventsButtonOpensThePanelWithoutAChaptersResume) {
    Open();
    bool resumed = false;
    StoreManager::onCloseEventsPanel = [&] { resumed = true; };
    Press("MainMenu/Buttons/Events");
    EXPECT_TRUE(Shown(game->eventsPanle));
    EXPECT_FALSE(StoreManager::onCloseEventsPanel);
    EXPECT_TRUE(Logged(VC::MM_MINIGAME_EVENT));
    EXPECT_FALSE(resumed);
}

// The supermarket bought on its tile: the price and the chapter are saved together before
// the first icon flies; the counter then counts down with the icons, the tile opens when they
// have landed, the hospital's tile now waits on the story, and a second press takes nothing.
TEST_F(HomeScene, BuyingTheSupermarketSavesPriceAndChapterAtOnceAndOpensItsTile) {
    wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, 450);
    Open();
    Frames(10);  // past the tiles' first look at their keys
    const std::string tiles = "MainMenu/Buttons/Chapters/";
    GameObject* lock = wm::World::FindByPath(tiles + "Shopping/Lock");
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(lock->activeInHierarchy());
    EXPECT_FALSE(wm::World::FindByPath(tiles + "Hospital/Lock/Unlock/Story")->activeSelf());
    Press(tiles + "Shopping/Lock/Unlock/Price");
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 150);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::CHAPTERS[1]), 1);
    auto* counter = wm::World::FindByPath("MainMenu/Wallet/Count")->GetComponent<wm::Text>();
    EXPECT_EQ(counter->text, "450") << "the icons have not left yet";
    Frames(20);
    const int shown = std::stoi(counter->text);
    EXPECT_LT(shown, 450);
    EXPECT_GT(shown, 150);
    EXPECT_TRUE(lock->activeInHierarchy()) << "the tile opens when the icons are in";
    Frames(240);
    EXPECT_EQ(counter->text, "150");
    EXPECT_FALSE(lock->activeInHierarchy());
    EXPECT_TRUE(wm::World::FindByPath(tiles + "Hospital/Lock/Unlock/Story")->activeSelf());
    EXPECT_TRUE(wm::World::FindByPath(tiles + "Hospital/Lock")->activeSelf()) << "still locked";
    HomePanel::Instance()->OnUnlockChapter_Coins();
    Frames(240);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 150) << "bought once";
}

// The menu's reward buttons name themselves as the start of their flight; once the ad has
// paid, the flight to the wallet's collect position is saved at once and counted in.
TEST_F(HomeScene, TheRewardButtonsFlyFromThemselvesIntoTheirWallets) {
    struct Case {
        const char* button;
        const char* key;
        const char* counter;
        int gain;
    };
    const Case cases[] = {{"Coins", VC::PLAYER_COINS, "MainMenu/Wallet/Count", 300},
                          {"Keys", VC::BONUS_KEYS_PREFS, "MainMenu/KeyWallet/Count", 3}};
    for (const Case& c : cases) {
        wm::PlayerPrefs::SetInt(c.key, 20);
        Open();
        // No ad layer: the test pays in its place.
        if (auto* ads = AdManager_Intersititial::Instance()) wm::DestroyImmediate(ads->gameObject());
        const std::string button = std::string("MainMenu/Buttons/") + c.button;
        Press(button);
        ASSERT_EQ(game->coinsAnimStatPoint.get(), wm::World::FindByPath(button)->transform()) << c.button;
        // As the rewarded ad's close does when it has paid.
        if (c.gain == 300)
            game->StartCoinsGetAnim(-1);
        else
            game->StartKeysGetAnim(3);
        EXPECT_EQ(wm::PlayerPrefs::GetInt(c.key), 20 + c.gain) << c.button;
        Frames(240);
        EXPECT_EQ(wm::World::FindByPath(c.counter)->GetComponent<wm::Text>()->text, std::to_string(20 + c.gain))
            << c.button;
    }
}

}  // namespace
