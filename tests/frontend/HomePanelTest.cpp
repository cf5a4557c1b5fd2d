/*
 * Builds the main menu in code, presses its buttons and checks what they leave in saved
 * preferences and in the VariableConstants statics. SetUp makes the game manager and the wallet,
 * and Open then adds a panel that reads the saved values as it starts, so a test writes those
 * values before it calls Open. Looped cases destroy their panel and clear the keys and statics
 * they touched, because both outlive the panel and would otherwise leak into the next case.
 */
#include <gtest/gtest.h>

#include "core/CoinsManagerCV.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/HomePanel.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;

// A game manager with two plans, a coin wallet and the menu, made in code; scene loads are
// only asked for ("Scene_no" records which one).
class Menu : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::GameObject* gm = wm::GameObject::Create("GameManager");
        store = gm->AddComponent<StoreManager>();
        // Each plan is a scene number and its level ids. Both positions of plan 0 play in scene 1.
        // In plan 1, id 7 plays in the plan's own scene 3, while id 203 carries its scene itself:
        // 203 / 100 = 2, level 3.
        store->level_plans = {{1, {0, 1}}, {3, {7, 203}}};
        wm::GameObject* walletObject = wm::GameObject::Create("Wallet");
        wallet = walletObject->AddComponent<CoinsManagerCV>();
        wallet->coin_collect_positions = {wm::GameObject::Create("Icon", walletObject->transform())->transform()};
        wallet->coins_alert_panel = wm::GameObject::Create("CoinsAlert");
        // Starts hidden, so that finding it active later can only come from a refused purchase.
        wallet->coins_alert_panel->SetActive(false);
        wallet->animatedCoinPrefab = wm::GameObject::Create("CoinIcon", walletObject->transform());
        wallet->animatedCoinPrefab->SetActive(false);
    }

    // The menu, after the saved story position and coins are in place.
    HomePanel* Open() {
        wm::GameObject* root = wm::GameObject::Create("MainMenu");
        // The root stays inactive while the fields are filled in, so the panel first wakes at the
        // SetActive(true) below with its label, buttons and inputs in place.
        root->SetActive(false);
        home = root->AddComponent<HomePanel>();
        home->tmpPlay = wm::GameObject::Create("Label", root->transform())->AddComponent<wm::Text>();
        home->tmpPlay->text = "Play";
        auto button = [&](const char* name) {
            wm::GameObject* b = wm::GameObject::Create(name, root->transform());
            b->AddComponent<wm::Image>();
            return b->AddComponent<wm::Button>();
        };
        home->btnPlay = button("Play");
        home->btnSound = button("Sound");
        home->btnSoundAndroid = button("SoundAndroid");
        home->soundEnabledImage = "on";
        home->soundDisabledImage = "off";
        wm::GameObject* tile = wm::GameObject::Create("Shopping", root->transform());
        // One tile serves as all four targets, since only the shopping chapter is bought here. Its
        // price badge is entry 0 of coin_layouts, although the chapter's key is CHAPTERS[1].
        home->targets = {tile->transform(), tile->transform(), tile->transform(), tile->transform()};
        home->coin_layouts = {wm::GameObject::Create("Price", tile->transform())};
        home->level_select_panel = wm::GameObject::Create("LevelSelect", root->transform());
        home->input_sl = wm::GameObject::Create("Plan", home->level_select_panel->transform())->AddComponent<wm::InputField>();
        home->input_si = wm::GameObject::Create("Position", home->level_select_panel->transform())->AddComponent<wm::InputField>();
        root->SetActive(true);
        // One frame lets the panel's start-up work finish before a test reads the label or presses
        // anything.
        Frames(1);
        return home;
    }

    void SavePosition(int plan, int position) {
        wm::PlayerPrefs::SetInt(VC::current_plan_key, plan);
        wm::PlayerPrefs::SetInt(VC::current_plan_level_key, position);
    }
    // Returns -100 for a missing key; 0 and -1 would not do, as the cases save both as real
    // values.
    static int Saved(const char* key) { return wm::PlayerPrefs::GetInt(key, -100); }

    StoreManager* store = nullptr;
    CoinsManagerCV* wallet = nullptr;
    // The panel of the latest Open. A loop that destroys it must call Open again before using this
    // pointer.
    HomePanel* home = nullptr;
};

TEST_F(Menu, PlayLabelShowsTheSavedPositionOnceThereIsOne) {
    struct Case {
        int plan, position;
        const char* label;
    };
    // Plan and position count from 0 and are shown plus one, so 3/4 reads as chapter 4, level 5.
    // Plan 3 is past the two plans of SetUp and still gets its label: the range is checked on
    // play, not here.
    const Case cases[] = {{0, 0, "Play"}, {0, 1, "CHAPTER 1 - LVL 2"}, {3, 4, "CHAPTER 4 - LVL 5"}};
    for (const Case& c : cases) {
        SavePosition(c.plan, c.position);
        Open();
        EXPECT_EQ(home->tmpPlay->text, c.label) << c.plan << "/" << c.position;
        // Opening the menu also copies the saved position into the statics.
        EXPECT_EQ(VC::CURRENT_STORY_LEVEL, c.plan);
        EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, c.position);
        wm::DestroyImmediate(home->gameObject());
    }
}

TEST_F(Menu, OnlyTheExactLabelContinueCountsAsContinuing) {
    struct Case {
        const char* label;
        const char* event;
    };
    const Case cases[] = {{"Continue", "MM_Continue"}, {"continue", "MM_NewGame"}, {"Continue ", "MM_NewGame"},
                          {"Play", "MM_NewGame"}};
    Open();
    for (const Case& c : cases) {
        // Emptied for each label, so the last event can only come from this press.
        VC::pendingEvents.clear();
        home->tmpPlay->text = c.label;
        home->OnButtonHomePlay();
        // An assertion rather than an expectation, because back() on an empty container is
        // undefined.
        ASSERT_FALSE(VC::pendingEvents.empty());
        EXPECT_EQ(VC::pendingEvents.back(), c.event) << "'" << c.label << "'";
        // Drops any delayed call the press left on the panel, so that it can't run later.
        home->CancelInvoke();
    }
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::KEY_MAIN_MENU_TUTORIAL), 1);
}

TEST_F(Menu, PlayGoesToTheSceneOfTheSavedLevelOrMendsABadPlan) {
    struct Case {
        const char* what;
        int plan, position;
        int pickerPlan, pickerPosition;  // the level picker's override, -1 for none
        int scene;                       // -1: no switch
        int savedPlan, savedPosition;
    };
    // Plan 2 is past the two plans, so play falls back to plan 1, position 0, which is id 7 in
    // scene 3, and saves 1/0 over the bad pair. A picker's pair of 7/0 is dropped instead, and the
    // saved 0/1 is played in scene 1 and left as it was.
    const Case cases[] = {
        {"fresh install", 0, 0, -1, -1, 1, 0, 0},
        {"an id of 100 or more is scene x 100 + level", 1, 1, -1, -1, 2, 1, 1},
        {"plan past the list restarts at plan 1", 2, 3, -1, -1, 3, 1, 0},
        {"negative plan restarts at plan 1", -1, 0, -1, -1, 3, 1, 0},
        {"position past the plan restarts at plan 1", 0, 2, -1, -1, 3, 1, 0},
        {"negative position restarts at plan 1", 0, -1, -1, -1, 3, 1, 0},
        {"the picker's override wins and is saved", 0, 0, 1, 0, 3, 1, 0},
        {"a picker's plan outside the list is ignored", 0, 1, 7, 0, 1, 0, 1},
        {"a picker's position outside the plan is ignored", 0, 1, 1, 9, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SavePosition(c.plan, c.position);
        // Without this, the scene asked for by the previous case could pass for this one's.
        wm::PlayerPrefs::DeleteKey("Scene_no");
        Open();
        // The override lives in the panel, so it has to be set after Open has made a new one.
        home->current_sl = c.pickerPlan;
        home->current_sl_level = c.pickerPosition;
        home->ButtonPlay();
        EXPECT_EQ(Saved("Scene_no"), c.scene == -1 ? -100 : c.scene) << c.what;
        EXPECT_EQ(Saved(VC::current_plan_key), c.savedPlan) << c.what;
        EXPECT_EQ(Saved(VC::current_plan_level_key), c.savedPosition) << c.what;
        wm::DestroyImmediate(home->gameObject());
        // A static that survives the panel; it goes back to 0 so that no case starts from the
        // scene of the one before.
        VC::CURRENT_SCENE_INDEX = 0;
    }
}

TEST_F(Menu, TheShoppingChapterCostsExactlyThreeHundredCoins) {
    struct Case {
        int coins;
        int left;
        int unlocked;
        bool alert;
    };
    // 300 is just enough and leaves 0, 299 is one short and only raises the alert, and 450 leaves
    // 150.
    const Case cases[] = {{300, 0, 1, false}, {299, 299, 0, true}, {450, 150, 1, false}};
    for (const Case& c : cases) {
        wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, c.coins);
        // Locks the chapter again after an earlier case bought it; a missing key reads as 0, which
        // is what the refused case expects.
        wm::PlayerPrefs::DeleteKey(VC::CHAPTERS[1]);
        wallet->coins_alert_panel->SetActive(false);
        Open();
        int heard = 0;
        HomePanel::OnChapterUnlcoked.Subscribe([&] { ++heard; });
        home->OnUnlockChapter_Coins();
        // The purchase plays out over time, so the balance, the badge and the event are checked
        // only after 300 frames.
        Frames(300);
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), c.left) << c.coins;
        EXPECT_EQ(VC::total_user_coins, c.left) << c.coins;
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::CHAPTERS[1]), c.unlocked) << c.coins;
        // The event is heard once for a purchase and not at all for a refusal.
        EXPECT_EQ(heard, c.unlocked) << c.coins;
        EXPECT_EQ(wallet->coins_alert_panel->activeSelf(), c.alert) << c.coins;
        if (c.unlocked) {
            EXPECT_FALSE(home->coin_layouts[0]->activeSelf()) << "the price badge goes";
            EXPECT_EQ(home->coin_layouts[0]->transform()->localScale(), glm::vec3(1));
        }
        // The event is static and its listener holds a reference to this pass's counter, so it
        // must be cleared before the counter goes out of scope.
        HomePanel::OnChapterUnlcoked.Clear();
        wm::DestroyImmediate(home->gameObject());
    }
}

// A purchase the file refuses takes nothing: the coins stay, the chapter stays locked and
// no icon flies, in memory and on the next start alike.
TEST_F(Menu, AChapterUnlockThatCannotBeSavedTakesNoCoins) {
    wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, 450);
    // Only the chapter's row is refused; a write of the coins alone would still succeed. If the
    // two were not saved together, the balance would read 150 after Reopen.
    RawSql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'chapter_shoping' "
           "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    Open();
    int heard = 0;
    HomePanel::OnChapterUnlcoked.Subscribe([&] { ++heard; });
    home->OnUnlockChapter_Coins();
    Frames(300);
    EXPECT_EQ(VC::total_user_coins, 450);
    EXPECT_EQ(wallet->Coins(), 450);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(wallet->pool.AllIdle());
    HomePanel::OnChapterUnlcoked.Clear();
    // From here the values come from the file again, not from what the running game remembers.
    Reopen();
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 450);
    EXPECT_FALSE(wm::PlayerPrefs::HasKey(VC::CHAPTERS[1]));
}

TEST_F(Menu, SoundToggleFlipsTheSettingAndBothButtonFaces) {
    Open();
    // Indexed by the saved setting: 0 is off, 1 is on.
    const char* faces[] = {"off", "on"};
    // The first press gives 0, so sound counts as on while nothing is saved.
    for (int expected : {0, 1}) {
        home->OnButtonHomeSound();
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::Sounds), expected);
        EXPECT_EQ(home->btnSound->GetComponent<wm::Image>()->sprite, faces[expected]);
        EXPECT_EQ(home->btnSoundAndroid->GetComponent<wm::Image>()->sprite, faces[expected]);
    }
}

TEST_F(Menu, LevelSelectSavesOnlyALevelOfThePlansAndOnlyInDebugBuilds) {
    SavePosition(0, 1);
    Open();
    // Without level select the panel and its inputs are gone, so the test has to return before it
    // touches them.
    if (!HomePanel::kLevelSelect) {
        EXPECT_EQ(home->level_select_panel, nullptr) << "a release build drops the panel";
        return;
    }
    EXPECT_EQ(home->input_sl->text(), "0");
    EXPECT_EQ(home->input_si->text(), "1");
    struct Case {
        const char* plan;
        const char* position;
        int savedPlan, savedPosition;
    };
    // The order matters: the first row saves 1/1, the five bad rows must leave it alone, and the
    // last shows that saving still works. An empty plan read as 0 would save 0/0 and fail its row.
    const Case cases[] = {
        {"1", "1", 1, 1},  // a level: saved
        {"2", "0", 1, 1},  // no plan 2
        {"0", "2", 1, 1},  // plan 0 has two levels
        {"-1", "0", 1, 1}, {"", "0", 1, 1}, {"1", "", 1, 1}, {"0", "0", 0, 0},
    };
    for (const Case& c : cases) {
        // Sets the text without raising the change event, so Test() alone is responsible for what
        // gets saved.
        home->input_sl->SetTextWithoutNotify(c.plan);
        home->input_si->SetTextWithoutNotify(c.position);
        home->Test();
        EXPECT_EQ(Saved(VC::current_plan_key), c.savedPlan) << c.plan << "/" << c.position;
        EXPECT_EQ(Saved(VC::current_plan_level_key), c.savedPosition) << c.plan << "/" << c.position;
    }
}

}  // namespace
