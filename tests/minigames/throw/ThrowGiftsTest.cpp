// The throw game's own end screens on its real scene: a won level counts its cash up and
// shows how near the next gift is, the collect and menu buttons bank and leave as pressed,
// a beaten boss unlocks the gift, and using it dresses the weapon for good.

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "frontend/LevelCompleteManager.h"
#include "minigames/throw/GiftReferences.h"
#include "minigames/throw/MoveSimpleUIElement.h"
#include "minigames/throw/Preferences.h"
#include "minigames/throw/UiManager.h"
#include "ThrowSceneFixture.h"
#include "ThrowUiPress.h"

namespace {

using namespace ThrowGame;
using wm::PlayerPrefs;
using wm::test::PressOn;
using wm::test::ShownAt;

// Brings up the game's end screens, by a real win or by calling the manager directly, then presses
// their buttons and reads what the player would see. Objects are looked up by their path in the
// scene and read for text, cover fill or skin. The stored level, boss flag and gift index decide
// which screen opens and where its buttons lead, so they are written before each load. The money
// and the gift are checked twice, on screen and in the stored preferences.
const std::string kDone = "Canvas/LevelComplete";

class ThrowGifts : public wm::test::ThrowGameScene {
protected:
    // The base fixture is set up first; the fixed portrait size then gives every test the same
    // layout to press on.
    void SetUp() override {
        ThrowGameScene::SetUp();
        wm::Screen::SetSize(540, 1170);
    }
    // A missing object or label gives a marker instead of a crash, so the comparison fails and
    // prints it.
    static std::string TextAt(const std::string& path) {
        auto* object = wm::World::FindByPath(path);
        auto* text = object ? object->GetComponent<wm::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // The fill is that of the cover, so it shrinks as the gift comes nearer: 1 hides all of it and
    // 0 none. A missing gift gives -1, which no fill can be.
    static float GiftFill(int gift) {
        auto* object = wm::World::FindByPath("Canvas/Gifts/Gift" + std::to_string(gift) + "/Cover");
        return object ? object->GetComponent<wm::Image>()->fillAmount() : -1;
    }
    // Reads the shared material, which is where a gift's skin shows up; without a material or
    // texture there is no name to return.
    static std::string SkinTexture() {
        auto* renderer = wm::World::FindByPath("FPS/Hand/Weapon")->GetComponent<wm::Renderer>();
        auto texture = renderer->sharedMaterial() ? renderer->sharedMaterial()->mainTexture() : nullptr;
        return texture ? texture->name() : "";
    }
    void WinTheLevel() {
        Tap();  // arms
        for (int i = 0; i < manager->totalOpponents; ++i)
            for (int hits = 0; hits < 4 && Opponent(i)->alive; ++hits) ThrowAt(Opponent(i));
        ASSERT_TRUE(manager->levelCompleted);
    }
};

TEST_F(ThrowGifts, AWonLevelCountsItsCashUpShowsTheGiftNearerAndCollectBanksTheBonus) {
    PlayerPrefs::SetInt("level", 1);
    PlayerPrefs::SetInt("cash", 30);
    Load();
    WinTheLevel();
    EXPECT_FALSE(ShownAt(kDone)) << "the end screen waits for the confetti";
    // Polls for up to three seconds instead of waiting a fixed time, so that the count-up is timed
    // from the frame on which the screen appears.
    for (int frame = 0; frame < 3 * 60 && !ShownAt(kDone); ++frame) Frames(1);
    ASSERT_TRUE(ShownAt(kDone));
    EXPECT_TRUE(ShownAt("Canvas/UiBg"));
    // The sums run up from zero, so they are read only after they have settled.
    Wait(1.6f);
    // Level 2's kills pay 10 + 10 + 15; the bonus is the first step's 5.
    EXPECT_EQ(TextAt(kDone + "/Reward/Value"), "35");
    EXPECT_EQ(TextAt(kDone + "/Bonus/Value"), "5");
    EXPECT_EQ(TextAt(kDone + "/Total/Value"), "40");
    // Two levels of the five behind: 40 percent, the cover settled at 0.6.
    EXPECT_TRUE(ShownAt("Canvas/Gifts/Gift0"));
    EXPECT_EQ(TextAt("Canvas/Gifts/Gift0/Percent"), "40%");
    EXPECT_NEAR(GiftFill(0), 0.6f, 1e-4);
    // The kills were banked at the win, 30 + 35 = 65. Collect therefore has only the bonus of 5 to
    // add, although the screen shows a total of 40.
    ASSERT_EQ(PlayerPrefs::GetInt("cash"), 65);

    PressOn(kDone + "/Collect");
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 70) << "the bonus is banked at the press";
    // The button goes dead at once, so a second press can't bank the bonus again.
    EXPECT_FALSE(wm::World::FindByPath(kDone + "/Collect")->GetComponent<wm::Button>()->interactable());
    EXPECT_TRUE(ShownAt("Canvas/CashFly"));
    EXPECT_TRUE(ShownAt("Canvas/Cash")) << "the counter stands over the end screen";
    EXPECT_TRUE(wm::World::FindByPath(kDone + "/Bill")->GetComponent<MoveSimpleUIElement>()->enabled())
        << "a bill slides into the counter";
    Wait(2.2f);
    // By now the shell's level-complete screen has the game's canvas put away.
    EXPECT_NE(LevelCompleteManager::Instance(), nullptr);
    EXPECT_EQ(TextAt("Canvas/Cash/Text"), "70");
    EXPECT_EQ(wm::SceneManager::GetActiveScene().name(), "DiaperThrow") << "level 2 is not the end of a block of 15";
}

TEST_F(ThrowGifts, TheEndScreenButtonsLeaveForHomeOrReloadByTheBlockOfFifteen) {
    struct Case {
        int level;  // as stored after the win
        const char* button;
        float after;
        bool home;  // the home scene, else the game again
    };
    // After a block of fifteen, Collect leads home, but Menu stays in the game and loads it again
    // after a much longer wait. At level 4, inside a block, Menu and Gift both lead home.
    const Case cases[] = {
        {15, "Collect", 2.1f, true},
        {4, "Menu", 2.1f, true},
        {15, "Menu", 20.1f, false},
        {4, "Gift", 2.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.button);
        PlayerPrefs::SetInt("level", c.level);
        Load();
        // Opens the end screens without a fight, so the stored level is exactly the one in the
        // table.
        manager->ShowLevelEndScreens();
        Frames(1);
        PressOn(kDone + "/" + c.button);
        // Stops half a second short, to show that the press starts a delay and doesn't leave at
        // once.
        Wait(c.after - 0.5f);
        EXPECT_EQ(wm::SceneManager::GetActiveScene().name(), "DiaperThrow") << "not yet";
        Wait(0.5f);
        const wm::Scene scene = wm::SceneManager::GetActiveScene();
        if (c.home) {
            EXPECT_EQ(scene.buildIndex(), 8);
        } else {
            EXPECT_EQ(scene.name(), "DiaperThrow");
            // Before and after a reload the scene has the same name, so only a different manager
            // proves that it was loaded again.
            EXPECT_NE(ThrowGame::GameManager::Instance(), manager.get()) << "a new load of the game";
        }
    }
}

TEST_F(ThrowGifts, TheGiftsProgressByTheLevelInItsBlockAndABossLevelIsTheWholeWay) {
    struct Case {
        int level, boss, gift;
        const char* words;
        float from, to;
    };
    // The cover runs from the level before to this one. Level 3 starts at 1 - 2/5 = 0.6 and ends
    // at 1 - 3/5 = 0.4; level 7 is the second of its block and goes from 0.8 to 0.6. Level 5 would
    // be 5 % 5 = 0, but with the boss flag it counts as five of five. Level 0 would start at 1.2.
    const Case cases[] = {
        {3, 0, 0, "60%", 0.6f, 0.4f}, {7, 0, 1, "40%", 0.8f, 0.6f},
        {5, 1, 1, "100%", 0.2f, 0.0f}, {0, 0, 2, "0%", 1.0f, 1.0f},  // the start clamps to a full cover
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerPrefs::SetInt("level", c.level);
        PlayerPrefs::SetInt("bossLevel", c.boss);
        PlayerPrefs::SetInt("giftIndex", c.gift);
        Load();
        manager->GiftUnlockingScreen();
        Frames(1);
        const std::string gift = "Canvas/Gifts/Gift" + std::to_string(c.gift);
        EXPECT_TRUE(ShownAt(gift));
        EXPECT_EQ(TextAt(gift + "/Percent"), c.words);
        // The cover has already moved for a frame by now, hence the wider tolerance; once settled
        // it must match closely.
        EXPECT_NEAR(GiftFill(c.gift), c.from, 0.03f);
        Wait(1.1f);
        EXPECT_NEAR(GiftFill(c.gift), c.to, 1e-4);
    }
    // Past the last gift the panel shows and nothing in it moves.
    PlayerPrefs::SetInt("giftIndex", 3);
    Load();
    manager->GiftUnlockingScreen();
    EXPECT_TRUE(ShownAt("Canvas/Gifts"));
    for (int gift = 0; gift < 3; ++gift) EXPECT_FALSE(ShownAt("Canvas/Gifts/Gift" + std::to_string(gift)));
}

TEST_F(ThrowGifts, ABeatenBossUnlocksTheGiftAndUsingItDressesTheWeaponForGood) {
    PlayerPrefs::SetInt("level", 5);
    PlayerPrefs::SetInt("bossLevel", 1);
    PlayerPrefs::SetInt("giftIndex", 0);
    Load();
    ASSERT_EQ(manager->bossIndex, 1);
    // No boss was fought here, so the flag a real win would set is set by hand before the level is
    // completed.
    manager->levelCompleted = true;
    manager->LevelComplete(0);
    Frames(2);
    EXPECT_TRUE(ShownAt("Canvas/GiftScreen"));
    EXPECT_FALSE(ShownAt(kDone));
    EXPECT_TRUE(ShownAt("Canvas/Gifts/Gift0"));
    EXPECT_FALSE(ShownAt("Canvas/Gifts/Gift0/Cover")) << "an unlocked gift has nothing left to cover";
    EXPECT_FALSE(ShownAt("Canvas/Gifts/Gift0/Percent"));
    EXPECT_TRUE(weapon->movementLocked);
    // The index moves twice: from 0 to 1 when the gift is unlocked, and to 2 when it is put on.
    EXPECT_EQ(PlayerPrefs::GetInt("giftIndex"), 1);
    EXPECT_EQ(SkinTexture(), "");

    PressOn("Canvas/GiftScreen/UseIt");
    EXPECT_EQ(PlayerPrefs::GetInt("giftIndex"), 2);
    // The skin changes at the press, while the old scene is still running.
    EXPECT_EQ(SkinTexture(), "throw/hammer_green");
    Wait(2.1f);
    // The check that follows would prove nothing on the old scene, where the weapon was dressed
    // already.
    ASSERT_NE(ThrowGame::GameManager::Instance(), manager.get()) << "the game loads again";
    EXPECT_EQ(SkinTexture(), "throw/hammer_green") << "the new load keeps the gift on";
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("bossLevel"), 0) << "the boss is behind";
}

TEST_F(ThrowGifts, TheGiftScreensMenuButtonOpensTheMainMenuOverTheHomeScreen) {
    PlayerPrefs::SetInt("level", 5);
    PlayerPrefs::SetInt("bossLevel", 1);
    Load();
    manager->ActiveGiftScreen();
    Frames(1);
    // Leaving from the gift screen doesn't change the scene: the menu opens in the same canvas,
    // and the screens and fight displays listed below have to be put away.
    PressOn("Canvas/GiftScreen/Menu");
    EXPECT_TRUE(ShownAt("Canvas/MainMenu"));
    EXPECT_TRUE(ShownAt("Canvas/HomeScreen"));
    EXPECT_TRUE(ShownAt("Canvas/OtherUi"));
    EXPECT_TRUE(ShownAt("Canvas/Cash"));
    for (const char* hidden : {"Canvas/GiftScreen", "Canvas/UiBg", "Canvas/Gifts", "Canvas/OtherUi/Opponents",
                               "Canvas/OtherUi/Health"})
        EXPECT_FALSE(ShownAt(hidden)) << hidden;
    EXPECT_FALSE(manager->currentLevel->activeSelf()) << "the level waits behind the menu";
}

}  // namespace
