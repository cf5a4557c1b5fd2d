// The house's store hooks with the game manager the home scene leaves behind: the store and
// the mini-game challenges over a silently paused level, the store tutorial's conditions and
// its run to the crib, the store's choices on the house's models and the tutorial colliders.

#include <gtest/gtest.h>

#include <string>

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/ReferenceManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "frontend/HomeSceneFixture.h"
#include "frontend/KeysUIController.h"
#include "frontend/LevelCompleteManager.h"
#include "frontend/StorePanel.h"
#include "frontend/StoreTutorialManager.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;

class HouseStore : public wm::test::HomeSceneFixture {
protected:
    // The house at plan `plan`, position `position`, reached from the menu.
    void House(int plan, int position, int coins) {
        wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, coins);
        wm::PlayerPrefs::SetInt(VC::CONTROL_TUTORIAL, 1);
        wm::PlayerPrefs::SetInt("mcutscene", 1);
        Open(plan, position);
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByIndex(1), wm::LoadSceneMode::Single));
        Frames(60 * 4);  // the story's fade and the level's start
        house = ReferenceManager::Instance();
        ASSERT_NE(house, nullptr);
        ASSERT_NE(StoreManager::Instance(), nullptr) << "the game manager stays";
    }
    static bool Active(const std::string& path) {
        GameObject* o = wm::World::FindByPath(path);
        return o && o->activeInHierarchy();
    }
    ReferenceManager* house = nullptr;
};

TEST_F(HouseStore, TheStoreButtonOpensTheStoreOverASilentlyPausedLevelAndItsCloseResumes) {
    House(0, 1, 0);
    ASSERT_FALSE(house->isPaused) << "the level runs";
    Press("PlayScreen/StoreButton");
    EXPECT_TRUE(house->isPaused);
    EXPECT_TRUE(Active("GameManager/StoreCanvas/StorePanel"));
    EXPECT_FALSE(house->PauseMenu && house->PauseMenu->activeSelf()) << "silent: no pause menu";
    Press("GameManager/StoreCanvas/StorePanel/Close");
    Frames(5);
    EXPECT_FALSE(house->isPaused);
    Press("PlayScreen/StoreButton");  // a second time: still one close handler
    Press("GameManager/StoreCanvas/StorePanel/Close");
    Frames(5);
    EXPECT_FALSE(house->isPaused);
}

TEST_F(HouseStore, TheChallengesButtonOpensTheMiniGamesAndBackResumesTheLevel) {
    House(0, 1, 0);
    Press("PlayScreen/ChallengesButton");
    EXPECT_TRUE(house->isPaused);
    EXPECT_TRUE(Active("GameManager/EventsPanel"));
    Press("GameManager/EventsPanel/Back");
    Frames(60 * 4);  // past any interstitial
    EXPECT_FALSE(Active("GameManager/EventsPanel"));
    EXPECT_FALSE(house->isPaused);
}

TEST_F(HouseStore, TheStoreTutorialStartsOnlyWhenAllItsConditionsHold) {
    struct Case {
        const char* what;
        int plan, position, coins;
        bool done;  // "storetutorial" already 0
        bool starts;
    };
    const Case cases[] = {{"the bonus box with 300 coins", 0, 2, 300, false, true},
                          {"299 coins", 0, 2, 299, false, false},
                          {"already seen", 0, 2, 300, true, false},
                          {"a later plan", 1, 2, 300, false, false},
                          {"the first level", 0, 0, 300, false, false}};
    for (const Case& c : cases) {
        if (c.done) wm::PlayerPrefs::SetInt(VC::STORE_TUTORIAL_KEY, 0);
        House(c.plan, c.position, c.coins);
        VC::CURRENT_STORY_LEVEL = c.plan;
        VC::CURRENT_LEVEL_ID_OF_LP = c.position;
        bool completed = false;
        EXPECT_EQ(house->PlayStoreTutorial([&] { completed = true; }), c.starts) << c.what;
        EXPECT_EQ(Active("GameManager/Tutorials/Dim"), c.starts) << c.what;
        EXPECT_FALSE(completed) << c.what;
        wm::PlayerPrefs::DeleteKey(VC::STORE_TUTORIAL_KEY);
    }
}

// The third level's screen with its bonus box: the claim starts the store tutorial with 300
// coins and gives Next back at once without them.
TEST_F(HouseStore, TheBonusBoxClaimStartsTheStoreTutorialOnlyWithThreeHundredCoins) {
    for (const int coins : {300, 299}) {
        House(0, 2, coins);
        house->ShowCompleteDialog();
        Frames(60 * 3 + 10);
        LevelCompleteManager* screen = LevelCompleteManager::Instance();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->onBonusRewarded) << coins;
        screen->onBonusRewarded();
        const bool tutorial = coins >= 300;
        EXPECT_EQ(Active("GameManager/Tutorials/Dim"), tutorial) << coins;
        EXPECT_EQ(Shown(screen->btn_next), !tutorial) << coins;
    }
}

// The store button, the cribs' tab, the second crib, the close: then the crib is placed, the
// tutorial is done for good and the screen gets its Next back.
TEST_F(HouseStore, TheStoreTutorialLeadsToTheCribAndIsDoneOnce) {
    House(0, 2, 300);
    VC::CURRENT_STORY_LEVEL = 0;
    VC::CURRENT_LEVEL_ID_OF_LP = 2;
    bool completed = false;
    ASSERT_TRUE(house->PlayStoreTutorial([&] { completed = true; }));
    const std::string store = "GameManager/StoreCanvas/StorePanel";
    for (const std::string& step : {std::string("GameManager/Tutorials/Dim/StoreButton"), store + "/Cat0/Tab3",
                                    store + "/Cat0/Page3/Item1", store + "/Close"}) {
        Press(step);
        Frames(20);
    }
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::STORE_TUTORIAL_KEY, 1), 0);
    EXPECT_EQ(wm::World::FindByPath("PlayScreen/StoreButton") != nullptr, true) << "the button is back in its place";
    Frames(60 * 15);  // the crib's placement and its fly-over
    EXPECT_TRUE(completed);
    EXPECT_FALSE(VC::STORE_TUTORIAL_PLAYING);
    EXPECT_FALSE(StoreTutorialManager::canShowTutorial());
}

// Item `k` of the store's sub-category (`cat`, `sub`) as its only chosen one; -1 chooses none.
void Choose(int cat, int sub, int k) {
    auto& items = StorePanel::Instance()->all_store_data[cat].categories[sub].store_cat_items;
    for (size_t i = 0; i < items.size(); ++i) items[i].is_selected = static_cast<int>(i) == k;
}

const wm::Material& MaterialOf(const std::string& name) {
    static const wm::Material none;
    GameObject* o = wm::World::FindByPath("Environment/" + name);
    auto* renderer = o ? o->GetComponent<wm::Renderer>() : nullptr;
    return renderer && renderer->sharedMaterial() ? *renderer->sharedMaterial() : none;
}

std::string MainTexture(const std::string& name) {
    const auto texture = MaterialOf(name).mainTexture();
    return texture ? texture->name() : "";
}

TEST_F(HouseStore, TheHouseWearsTheChosenItemsAndKeepsItsLooksForAChoiceItsTablesLack) {
    House(0, 1, 0);
    StorePanel* store = StorePanel::Instance();
    ASSERT_NE(store, nullptr);
    Choose(2, 0, 1);  // the baby room's sky walls
    Choose(2, 1, 3);  // terracotta tiles
    Choose(0, 3, 2);  // the blue crib
    Choose(1, 1, 2);  // green eyes
    Choose(1, 2, 3);  // dark skin
    Choose(1, 3, 2);  // black hair
    Choose(4, 0, 2);  // the tracksuit
    Choose(4, 1, 3);  // the bun
    house->SetStoreTextures();
    const std::string textures = "Store/Textures/";
    EXPECT_EQ(MainTexture("BabyRoom/Walls/Wall_n0"), textures + "rooms_babyroom_skywalls_clean");
    EXPECT_EQ(MainTexture("Kitchen/KitchenFloor"), textures + "rooms_kitchen_terracotta_clean");
    EXPECT_EQ(MainTexture("BabyRoom/Cradle/CradleBase"),
              textures + "babycare_cribs_bluecrib_clean");
    EXPECT_EQ(MainTexture("BabyRoom/Cradle/Baby/BabyEyeL"), textures + "baby_eyes_greeneyes_clean");
    EXPECT_NEAR(MaterialOf("BabyRoom/Cradle/Baby").color().r, 0.45f, 1e-3f);
    EXPECT_NEAR(MaterialOf("BabyRoom/Cradle/Baby/BabyHair").color().r, 0.1f, 1e-3f);
    const std::string outfits =
        "FPS Player/Pivot/Main Camera/Hands/HandsSleeve/MotherOutfits/Outfit";
    const std::string hairs = "Environment/MotherRoom/MotherPortrait/MotherPortraitHair/Hair";
    for (int k = 0; k < 4; ++k) {
        GameObject* outfit = wm::World::FindByPath(outfits + std::to_string(k));
        GameObject* hair = wm::World::FindByPath(hairs + std::to_string(k));
        ASSERT_TRUE(outfit && hair) << k;
        EXPECT_EQ(outfit->activeSelf(), k == 2) << k;
        EXPECT_EQ(hair->activeSelf(), k == 3) << k;
    }

    // A saved list longer than the tables, or nothing chosen: the baby keeps what it wears.
    auto& eyes = store->all_store_data[1].categories[1].store_cat_items;
    eyes.push_back(eyes.back());
    Choose(1, 1, 4);
    Choose(1, 2, -1);
    house->SetStoreTextures();
    EXPECT_EQ(MainTexture("BabyRoom/Cradle/Baby/BabyEyeL"), textures + "baby_eyes_greeneyes_clean");
    EXPECT_NEAR(MaterialOf("BabyRoom/Cradle/Baby").color().r, 0.45f, 1e-3f);
}

TEST_F(HouseStore, TheTutorialCollidersLockAndFreeTheDoorsTheFirstLevelMustNotOpen) {
    House(0, 1, 0);
    const EnvironmentManager* env = EnvironmentManager::Instance();
    ASSERT_NE(env, nullptr);
    for (bool on : {false, true}) {
        house->SetCollidersForTutorials(on);
        for (const auto* door : {&env->fridgeDoorLower, &env->fridgeDoorUpper,
                                 &env->drawer_collider, &env->wardrobe_dr}) {
            ASSERT_TRUE(*door);
            auto* collider = (*door)->GetComponent<wm::Collider>();
            ASSERT_NE(collider, nullptr) << (*door)->name();
            EXPECT_EQ(collider->enabled(), on) << (*door)->name();
        }
    }
}

TEST_F(HouseStore, ACurrencyCounterPausesTheLevelSilentlyUntilItsStoreCloses) {
    House(0, 1, 0);
    ASSERT_FALSE(house->isPaused);
    KeysUIController::OnCurrencyPressedAction.Raise();
    EXPECT_TRUE(house->isPaused);
    EXPECT_FALSE(house->PauseMenu && house->PauseMenu->activeSelf()) << "silent: no pause menu";
    game->OnStoreBonusLevelExit();
    Frames(5);
    EXPECT_FALSE(house->isPaused);
}

// The coin store's counter opens the reward panel over it: closing that panel leaves the level
// paused under the store until the store closes.
TEST_F(HouseStore, TheRewardPanelOverTheStoreKeepsTheLevelPausedUntilTheStoreCloses) {
    House(0, 1, 0);
    Press("PlayScreen/StoreButton");
    Press("GameManager/StoreCanvas/CoinsBar");
    EXPECT_TRUE(Active("GameManager/RewardStorePanel"));
    Press("GameManager/RewardStorePanel/Close");
    Frames(5);
    EXPECT_TRUE(house->isPaused) << "the coin store is still open";
    Press("GameManager/StoreCanvas/StorePanel/Close");
    Frames(5);
    EXPECT_FALSE(house->isPaused);
}

}  // namespace
