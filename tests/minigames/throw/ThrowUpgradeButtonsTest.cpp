// The throw game's upgrade buttons and home screen on the real scene: each button sells at
// most its purchases for the visit, greys out when the cash cannot pay what it shows, and
// the home screen marks the place in the block of five levels.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "minigames/throw/MainMenuReferences.h"
#include "ThrowSceneFixture.h"
#include "ThrowUiPress.h"

namespace {

using namespace ThrowGame;
using wm::PlayerPrefs;
using wm::test::PressOn;
using wm::test::ShownAt;

const std::string kMenu = "Canvas/MainMenu";

// Settings written to PlayerPrefs before Load are what the scene starts from, so a test that needs
// another level or cash amount sets it first and loads afterwards.
class ThrowUpgradeButtons : public wm::test::ThrowGameScene {
protected:
    void SetUp() override {
        ThrowGameScene::SetUp();
        // PressOn touches the middle of an element's screen rect and the arrow test compares
        // screen offsets, so both need one fixed screen size.
        wm::Screen::SetSize(540, 1170);
        PlayerPrefs::SetInt("level", 1);  // past the tutorial
    }
    // Each call loads the scene afresh and so begins a new visit, while cash and purchased
    // upgrades carry over in PlayerPrefs. A failed ASSERT in here ends only this helper, not the
    // calling test.
    void OpenMenu() {
        Load();
        PressOn("Canvas/OtherUi/Menu");
        ASSERT_TRUE(ShownAt(kMenu));
    }
    static std::string Sprite(const std::string& path) {
        auto* object = wm::World::FindByPath(path);
        auto* image = object ? object->GetComponent<wm::Image>() : nullptr;
        return image ? image->sprite : "<none>";
    }
    void TearDown() override {
        // A time scale changed during a test must not carry over into the next one.
        wm::Time::SetTimeScale(1);
        ThrowGameScene::TearDown();
    }
};

TEST_F(ThrowUpgradeButtons, EachButtonSellsTwicePerVisitAndThenRefuses) {
    PlayerPrefs::SetInt("cash", 5000);
    OpenMenu();
    PressOn(kMenu + "/Damage/Buy");
    PressOn(kMenu + "/Damage/Buy");
    EXPECT_EQ(PlayerPrefs::GetInt("currentCashRequiredIndexForDamageUpgrade"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 5000 - 100 - 250);
    // 4650 is left after the two purchases, so it is the visit's limit that refuses this press and
    // not a lack of cash.
    PressOn(kMenu + "/Damage/Buy");
    EXPECT_TRUE(ShownAt("Canvas/MaxPurchase")) << "a third purchase in one visit is refused";
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 5000 - 100 - 250);
    EXPECT_EQ(PlayerPrefs::GetInt("weaponDamage"), 75);
    PressOn("Canvas/MaxPurchase/Close");
    PressOn(kMenu + "/Bonus/Buy");
    EXPECT_EQ(PlayerPrefs::GetInt("bonus"), 8) << "the other button keeps its own purchases";
    // The next visit sells again.
    OpenMenu();
    // The limit belongs to the visit but the progress is saved: damage goes on from 75 to 90
    // instead of starting over.
    PressOn(kMenu + "/Damage/Buy");
    EXPECT_EQ(PlayerPrefs::GetInt("weaponDamage"), 90);
}

TEST_F(ThrowUpgradeButtons, AButtonGreysWhileTheCashCannotPayItsPrice) {
    struct Case {
        int cash;
        const char* row;
        bool grey;
        const char* icon;  // the grey icon of the row
    };
    // Both first prices are 100, so 99 and 100 sit on either side of the limit: cash equal to the
    // price still buys.
    const Case cases[] = {
        {99, "Damage", true, "throw/gray_hammer"}, {99, "Bonus", true, "throw/gray_cash"},
        {100, "Damage", false, nullptr}, {100, "Bonus", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cash) + " " + c.row);
        PlayerPrefs::SetInt("cash", c.cash);
        OpenMenu();
        const std::string buy = kMenu + "/" + c.row + "/Buy";
        EXPECT_EQ(Sprite(buy) == "throw/gray_bg", c.grey);
        EXPECT_EQ(Sprite(buy + "/CashIcon") == "throw/gray_cash_text", c.grey);
        if (c.icon) EXPECT_EQ(Sprite(buy + "/Icon"), c.icon);
        else EXPECT_EQ(Sprite(buy + "/Icon"), "");
    }
}

TEST_F(ThrowUpgradeButtons, APurchaseThatLeavesTooLittleCashGreysEveryButtonItCannotPay) {
    PlayerPrefs::SetInt("cash", 150);
    OpenMenu();
    ASSERT_EQ(Sprite(kMenu + "/Bonus/Buy/Icon"), "");
    // 150 - 100 leaves 50, which pays neither the next damage step (250) nor the bonus (100). The
    // bonus button was never pressed, so a purchase has to refresh the other buttons too.
    PressOn(kMenu + "/Damage/Buy");
    ASSERT_EQ(PlayerPrefs::GetInt("cash"), 50);
    EXPECT_EQ(Sprite(kMenu + "/Damage/Buy/Icon"), "throw/gray_hammer") << "the next damage step costs 250";
    EXPECT_EQ(Sprite(kMenu + "/Bonus/Buy/Icon"), "throw/gray_cash");
}

TEST_F(ThrowUpgradeButtons, TheGreyIconFollowsTheButtonsId) {
    Load();
    auto* sprites = MainMenuReferences::Instance();
    ASSERT_NE(sprites, nullptr);
    // Ids 0 and 3 lie just outside the two known buttons and fall back to the dummy sprite.
    const std::pair<int, const char*> cases[] = {
        {1, "throw/gray_hammer"}, {2, "throw/gray_cash"}, {0, "throw/dummy"}, {3, "throw/dummy"}};
    for (const auto& [id, sprite] : cases) EXPECT_EQ(sprites->GetMainIconSprite(id), sprite) << id;
}

// The bar is the level mod 5, so level 7 marks bar 2 and level 5 starts a new block at bar 0. The
// pictures follow another cycle: level 3 gives (3 + 1) mod 4 = 0 and leaves them empty, while
// level 4 gives 1 and sets them.
TEST_F(ThrowUpgradeButtons, TheHomeScreenMarksThePlaceInTheBlockOfFive) {
    struct Case {
        int level;
        int yellow;  // the bar of this level; those before it are green
        const char *current, *next;  // the level pictures ("" where the rule leaves them)
    };
    // Four level resources: (level + 1) mod 4 picks the pictures, 0 leaves them.
    const Case cases[] = {
        {0, 0, "throw/render1", "throw/render2"},
        {3, 3, "", ""},
        {4, 4, "throw/render1", "throw/render2"},
        {2, 2, "throw/render1", "throw/render2"},
        {5, 0, "throw/render1", "throw/render2"},
        {7, 2, "", ""},
    };
    const std::string home = "Canvas/HomeScreen";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerPrefs::SetInt("level", c.level);
        // The show count is saved, so it goes back to 0 for each case; otherwise the final check
        // for 2 would add up over the table.
        PlayerPrefs::SetInt("levelStatus", 0);
        Load();
        ASSERT_FALSE(ShownAt(home)) << "play starts at once";
        manager->ActiveMainMenu();
        Frames(1);
        for (int bar = 0; bar < 5; ++bar) {
            const std::string path = home + "/StatusBars/Bar" + std::to_string(bar);
            // Bars after the current one expect "", meaning that no sprite was put on them.
            const char* want = bar < c.yellow ? "throw/bar_green" : bar == c.yellow ? "throw/bar_yellow" : "";
            EXPECT_EQ(Sprite(path), want) << bar;
            EXPECT_EQ(ShownAt(path + "/Shine"), bar == c.yellow) << bar;
        }
        EXPECT_EQ(Sprite(home + "/CurrentRender"), c.current);
        EXPECT_EQ(Sprite(home + "/NextRender"), c.next);
        auto* arrow = wm::World::FindByPath(home + "/Arrow")->transform();
        auto* bar = wm::World::FindByPath(home + "/StatusBars/Bar" + std::to_string(c.yellow))->transform();
        EXPECT_NEAR(arrow->position().x, bar->position().x, 0.5f);
        EXPECT_LE(arrow->position().y, bar->position().y + 90.5f);
        // The arrow's place is 90 above the bar and the bob takes it down to 70; half a unit of
        // slack on each side gives 69.5 to 90.5.
        EXPECT_GE(arrow->position().y, bar->position().y + 69.5f) << "it bobs at most 20 below its place";
        // Once at the start (shown, then hidden for play) and once for the menu.
        EXPECT_EQ(PlayerPrefs::GetInt("levelStatus"), 2);
    }
}

// Loading and opening the menu each count one show. At the largest int another increment would
// overflow, which is undefined for signed numbers, so the count has to hold its value.
TEST_F(ThrowUpgradeButtons, ADamagedShowCountAtItsTopStaysThere) {
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::SetInt("levelStatus", std::numeric_limits<int>::max());
    Load();
    manager->ActiveMainMenu();
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("levelStatus"), std::numeric_limits<int>::max());
}

}  // namespace
