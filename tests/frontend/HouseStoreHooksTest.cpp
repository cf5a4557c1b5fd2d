// The house's store hooks with the game manager the home scene leaves behind: the store and
// the mini-game challenges over a silently paused level, and the store tutorial's conditions
// and its run to the crib.

#include <gtest/gtest.h>

#include <string>

#include "chapters/house/ReferenceManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "frontend/HomeSceneFixture.h"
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

}  // namespace
