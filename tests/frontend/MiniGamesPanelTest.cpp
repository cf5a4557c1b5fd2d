// The mini-game panel on the home scene: its entries' locks by the global level index, the
// details popup and its two prices, the launch, the deep link's first press and Back.

#include <gtest/gtest.h>

#include <string>

#include "core/DeepLinkManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/HomeSceneFixture.h"
#include "frontend/MiniGamesPanel.h"
#include "services/AdManager_Intersititial.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;

constexpr const char* kPanel = "GameManager/EventsPanel";

class MiniGames : public wm::test::HomeSceneFixture {
protected:
    // The defaults reach a global level index of 18 (5 + 6 + 7 levels before plan 3), which opens
    // all four entries, so tests that are not about locks need no arguments. The panel is looked
    // up only after the Events press and one frame.
    MiniGamesPanel* OpenPanel(int plan = 3, int position = 0) {
        Open(plan, position);
        Press("MainMenu/Buttons/Events");
        Frames(1);
        return wm::World::FindByPath(kPanel)->GetComponent<MiniGamesPanel>();
    }
    // A missing path is reported by name but does not stop the test, because the ASSERT macros
    // cannot be used in a function that returns a value. The callers dereference the result at
    // once, so a path has to match the scene exactly.
    static GameObject* At(const std::string& path) {
        GameObject* o = wm::World::FindByPath(std::string(kPanel) + "/" + path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    static std::string TextAt(const std::string& path) { return At(path)->GetComponent<wm::Text>()->text; }
    // Call this after OpenPanel, since it works on the ad manager that exists at that moment. The
    // object is destroyed immediately rather than at the end of the frame, so the next press
    // already runs without it. A scene with no ad manager is accepted.
    void NoAds() {
        if (auto* ads = AdManager_Intersititial::Instance()) wm::DestroyImmediate(ads->gameObject());
    }
};

TEST_F(MiniGames, PlansOfDifferentLengthsAddUpToTheGlobalLevelIndex) {
    Open();
    // The plans hold 6, 8 and 4 levels. Story level 2 at position 3 gives 6 + 8 + 3 = 17. Story
    // level 9 counts all three plans and still adds the position, 18 + 3 = 21.
    game->level_plans = {{1, {0, 1, 2, 3, 4, 5}}, {1, {0, 1, 2, 3, 4, 5, 6, 7}}, {1, {0, 1, 2, 3}}};
    VC::CURRENT_STORY_LEVEL = 2;
    VC::CURRENT_LEVEL_ID_OF_LP = 3;
    EXPECT_EQ(MiniGamesPanel::GetGlobalCurrentLevel(), 17);
    VC::CURRENT_STORY_LEVEL = 9;  // past the plans: only those there are count
    EXPECT_EQ(MiniGamesPanel::GetGlobalCurrentLevel(), 21);
}

// The home scene's plans hold 5, 6 and 7 levels: the entries need 2, 5, 11 and 18 levels.
TEST_F(MiniGames, EntriesOpenByTheGlobalLevelIndexAndNameTheRankThatOpensThem) {
    // The entry's index is also its index in open, and plan and position are what the scene is
    // opened with.
    struct Case {
        int plan, position;
        bool open[4];
    };
    // The global indices are 0, 2, 11, 17 and 18. Index 2 opens the first entry exactly at its
    // threshold, 11 does so for the third, and 17 is one level short of the fourth, which 18
    // opens.
    const Case cases[] = {{0, 0, {false, false, false, false}},
                          {0, 2, {true, false, false, false}},
                          {2, 0, {true, true, true, false}},
                          {2, 6, {true, true, true, false}},
                          {3, 0, {true, true, true, true}}};
    for (const Case& c : cases) {
        OpenPanel(c.plan, c.position);
        for (int k = 0; k < 4; ++k) {
            const std::string entry = "Entries/Game" + std::to_string(k);
            SCOPED_TRACE(std::to_string(c.plan) + "/" + std::to_string(c.position) + " " + entry);
            // The lock overlay and the title exclude each other, and the sprite name takes the
            // _locked suffix in step with them.
            EXPECT_EQ(At(entry + "/Locked")->activeSelf(), !c.open[k]);
            EXPECT_EQ(At(entry + "/Title")->activeSelf(), c.open[k]);
            EXPECT_EQ(At(entry)->GetComponent<wm::Image>()->sprite,
                      "events/entry" + std::to_string(k) + (c.open[k] ? "" : "_locked"));
        }
    }
    // The last entry needs 18 levels, which is the whole of the first three plans. The level that
    // opens it is therefore the first one of plan index 3, shown to the player counting from one
    // as rank 4 level 1.
    OpenPanel(0, 0);
    EXPECT_EQ(TextAt("Entries/Game3/Locked/Unlock"), "Reach Rank 4 level 1 to Unlock");
}

// The price decides the Play label and the way to pay: keys when the player has enough, the
// rewarded ad otherwise; keys equal to the price are enough and are all paid.
TEST_F(MiniGames, TheDetailsOfferKeysOrAnAdByThePriceAndPayingKeysLaunchesTheScene) {
    struct Case {
        int id, keys;
        bool withKeys, centred;
        int keysLeft;
    };
    // Mini-game 0 costs nothing, so no keys are enough and its label is the centred one. Mini-game
    // 1 takes exactly the 2 keys held. Mini-game 3 costs more than 4 keys, so only the ad is
    // offered.
    const Case cases[] = {{0, 0, true, true, 0}, {1, 2, true, false, 0}, {3, 4, false, false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mini-game " + std::to_string(c.id));
        // The balance has to be stored before the scene opens, because TOTAL_KEYS is filled from
        // it then.
        wm::PlayerPrefs::SetInt(VC::BONUS_KEYS_PREFS, c.keys);
        OpenPanel();
        NoAds();
        Press(std::string(kPanel) + "/Entries/Game" + std::to_string(c.id));
        ASSERT_TRUE(At("Details")->activeSelf());
        EXPECT_EQ(VC::CURRENT_MINI_GAME, c.id);
        // rfind with position 0 tests for a prefix only; the rest of the title is the remaining
        // time, which changes with the clock.
        EXPECT_EQ(TextAt("Details/Title").rfind("Ends in ", 0), 0u);
        EXPECT_EQ(At("Details/Play")->activeSelf(), c.withKeys);
        EXPECT_EQ(At("Details/PlayOnAd")->activeSelf(), !c.withKeys);
        EXPECT_EQ(At("Details/Play/LabelCenter")->activeSelf(), c.centred);
        EXPECT_EQ(At("Details/Play/Label")->activeSelf(), !c.centred);
        // The ad row ends here, as its Play button is inactive and there is no key payment or
        // launch to follow.
        if (!c.withKeys) continue;
        Press(std::string(kPanel) + "/Details/Play");
        EXPECT_EQ(VC::TOTAL_KEYS, c.keysLeft);
        // Twelve frames are 0.2 s at 60 frames a second, twice the launch delay.
        Frames(12);  // the launch follows 0.1 s later
        EXPECT_EQ(VC::ADDRESSABLE_SCENE_NAME, DeepLinkManager::Instance()->deeplinkScenes[c.id]);
        EXPECT_EQ(VC::CURRENT_MINI_GAME_SECENE_INDEX, 11 + c.id);
        EXPECT_TRUE(Logged("MiniGame_" + std::to_string(c.id) + "_Start"));
    }
}

// The handlers are called directly because the Play button is inactive when keys are short. Play
// must therefore check the price for itself and not rely on the button being hidden.
TEST_F(MiniGames, TooFewKeysShowTheKeyAlertAndMoveNothing) {
    wm::PlayerPrefs::SetInt(VC::BONUS_KEYS_PREFS, 1);
    MiniGamesPanel* panel = OpenPanel();
    NoAds();
    panel->OnMiniGamePressed(3);
    panel->OnMiniGamePlay(0);
    // A launch would come only after its delay, so the scene name is read once that time has
    // passed.
    Frames(12);
    EXPECT_EQ(VC::TOTAL_KEYS, 1);
    EXPECT_EQ(VC::ADDRESSABLE_SCENE_NAME, "");
    EXPECT_TRUE(wm::World::FindByPath("GameManager/ShortageAlert")->activeSelf());
    EXPECT_EQ(wm::World::FindByPath("GameManager/ShortageAlert/Box/Title")->GetComponent<wm::Text>()->text,
              "Not enough keys");
}

// An index from a deep link or a binding names a mini-game only when the lists hold it.
TEST_F(MiniGames, OnlyListedMiniGamesOpenTheirDetails) {
    // The lists hold four mini-games, so -1 and 4 are the nearest indices outside them. A refused
    // index must leave CURRENT_MINI_GAME at 0, not store the bad value for a later launch.
    MiniGamesPanel* panel = OpenPanel();
    for (int id : {-1, 4, 99}) {
        panel->OnMiniGamePressed(id);
        EXPECT_FALSE(At("Details")->activeSelf()) << id;
        EXPECT_EQ(VC::CURRENT_MINI_GAME, 0) << id;
    }
    // The launch has its own range check: even with a bad index already stored, no scene name may
    // be set.
    VC::CURRENT_MINI_GAME = 7;
    panel->PlayMiniGamee();
    EXPECT_EQ(VC::ADDRESSABLE_SCENE_NAME, "");
}

// A pending index of 2 wins over mini-game 0, which was pressed before. Play uses it up by setting
// it back to -1, the value for none, and stops there without launching.
TEST_F(MiniGames, ADeepLinksFirstPlayOnlyChoosesItsMiniGame) {
    MiniGamesPanel* panel = OpenPanel();
    NoAds();
    panel->OnMiniGamePressed(0);
    auto* links = DeepLinkManager::Instance();
    links->selectedMinigameIndex = 2;
    panel->OnMiniGamePlay(0);
    Frames(12);
    EXPECT_EQ(VC::CURRENT_MINI_GAME, 2);
    EXPECT_EQ(links->selectedMinigameIndex, -1);
    EXPECT_EQ(VC::ADDRESSABLE_SCENE_NAME, "") << "nothing launched yet";
}

// Back closes the popup first, then the panel; the resume a chapter left runs once, and not at
// all once its chapter is gone.
TEST_F(MiniGames, BackClosesThePopupThenThePanelAndResumesItsOpenerOnce) {
    MiniGamesPanel* panel = OpenPanel();
    NoAds();
    int resumed = 0;
    // The callback holds a reference to a local, so it has to be spent before the test returns.
    game->ShowEventsPanel([&] { ++resumed; });
    panel->OnMiniGamePressed(0);
    Press(std::string(kPanel) + "/Back");
    EXPECT_FALSE(At("Details")->activeSelf());
    EXPECT_TRUE(Shown(game->eventsPanle));
    EXPECT_EQ(resumed, 0);
    Press(std::string(kPanel) + "/Back");
    EXPECT_FALSE(Shown(game->eventsPanle));
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(StoreManager::onCloseEventsPanel) << "spent";
    // The panel is shown again without a new callback, so a count that stays at 1 proves the old
    // one was dropped.
    game->eventsPanle->SetActive(true);
    Press(std::string(kPanel) + "/Back");
    EXPECT_EQ(resumed, 1);
    Press("MainMenu/Buttons/Store");
    EXPECT_TRUE(Shown(game->store_panel)) << "the menu answers again";
}

// The second call names another entry while the first bounce runs, and it must be ignored, leaving
// entry 1 at scale 1. The two late readings are a quarter of a second apart to show movement, and
// the peak of 1.02 gets a small margin for float rounding.
TEST_F(MiniGames, TheAttentionBounceStartsOnceAndKeepsGoing) {
    MiniGamesPanel* panel = OpenPanel();
    GameObject* entry = At("Entries/Game0");
    panel->StartBounceAnimation(0);
    panel->StartBounceAnimation(1);
    Frames(15);
    EXPECT_GT(entry->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(At("Entries/Game1")->transform()->localScale().x, 1.0f);
    Frames(600);  // ten seconds on, still bouncing
    const float before = entry->transform()->localScale().x;
    Frames(15);
    EXPECT_NE(entry->transform()->localScale().x, before);
    EXPECT_LE(entry->transform()->localScale().x, 1.02f + 1e-4f);
}

}  // namespace
