// The rank panel on the home scene: the category rows counted from the level tables, the
// claim that pays once per rank and category, the preview rows and the rank button's dot.

#include <gtest/gtest.h>

#include <string>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/BadgeDetailsHandler.h"
#include "frontend/HomeSceneFixture.h"
#include "frontend/ItemContainer.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;

constexpr const char* kRows = "GameManager/Ranks/Panel/Content/Row";

class RankPanel : public wm::test::HomeSceneFixture {
protected:
    BadgeDetailsHandler* Handler() { return wm::World::FindByPath("GameManager/Ranks")->GetComponent<BadgeDetailsHandler>(); }
    static ItemContainer* Row(int k) {
        return wm::World::FindByPath(kRows + std::to_string(k))->GetComponent<ItemContainer>();
    }
    static float Opacity(const ItemContainer* row) {
        const auto* group = row->GetComponent<wm::CanvasGroup>();
        return group ? group->alpha : 1.0f;
    }
    // One plan whose levels have the categories `cats`, of a rank with categories 0 and 1.
    void OnePlan(std::vector<int> cats) {
        BadgeDetailsHandler* handler = Handler();
        LevelPlan plan{1, {}};
        for (size_t i = 0; i < cats.size(); ++i) plan.subLevels.push_back({cats[i], static_cast<int>(i)});
        handler->levelPlansData.levelPlans = {plan};
        handler->badgeData = {BadgeData{{handler->defaultBadge.catTypes[0], handler->defaultBadge.catTypes[1]}}};
    }
    void ShowAt(int position) {
        VC::CURRENT_LEVEL_ID_OF_LP = position;
        game->ShowBadgeDetails(nullptr);
    }
};

TEST_F(RankPanel, RowsCountThePlansLevelsOfTheirCategoryUpToTheCurrentPosition) {
    struct Case {
        std::vector<int> cats;
        int position;
        const char* count0;
        const char* count1;
        const char* description0;
        bool claimable;
    };
    const Case cases[] = {
        {{0, 0, 1}, 0, "1 / 2", "0 / 1", "Complete 1 more level to get Baby Care rank!", false},
        {{0, 0, 1}, 2, "2 / 2", "1 / 1", "Complete 0 more level to get Baby Care rank!", true},
        {{0, 1, 1}, 1, "1 / 1", "1 / 2", "Complete 0 more level to get Baby Care rank!", true},
        {{0, 0, 0, 1}, 0, "1 / 3", "0 / 1", "Complete 2 more levels to get Baby Care rank!", false},
    };
    for (const Case& c : cases) {
        Open();
        OnePlan(c.cats);
        ShowAt(c.position);
        SCOPED_TRACE(std::to_string(c.cats.size()) + " levels at " + std::to_string(c.position));
        EXPECT_EQ(Row(0)->percentCount->text, c.count0);
        EXPECT_EQ(Row(1)->percentCount->text, c.count1);
        EXPECT_EQ(Row(0)->description->text, c.description0);
        EXPECT_EQ(Row(0)->btnClaim->interactable(), c.claimable);
        EXPECT_EQ(BadgeDetailsHandler::hasCoinsToCollec, c.claimable);
        EXPECT_EQ(wm::World::FindByPath("MainMenu/Buttons/Rank/Dot")->activeSelf(), c.claimable) << "the dot";
    }
}

// A claim pays 100 coins once: reopened, the row shows the claimed face, dimmed, not pressable;
// the same category of the next rank is a claim of its own.
TEST_F(RankPanel, AClaimPaysAHundredCoinsOncePerRankAndCategory) {
    wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, 40);
    Open();
    OnePlan({0, 1});
    ShowAt(1);
    ASSERT_TRUE(Row(0)->btnClaim->interactable());
    Row(0)->btnClaim->Press();
    EXPECT_EQ(wm::PlayerPrefs::GetInt(BadgeDetailsHandler::ClaimKey(0, 0)), 1);
    EXPECT_FALSE(Row(0)->btnClaim->interactable());
    Frames(300);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 140);
    EXPECT_FALSE(game->block_panel->activeSelf()) << "input is free again after the flight";
    wm::World::FindByPath("GameManager/Ranks/Panel/Back")->GetComponent<wm::Button>()->Press();
    ShowAt(1);
    EXPECT_FALSE(Row(0)->btnClaim->interactable());
    EXPECT_EQ(Row(0)->btnClaim->GetComponent<wm::Image>()->sprite, "badges/claimed");
    EXPECT_FLOAT_EQ(Opacity(Row(0)), 0.5f);
    Row(0)->btnClaim->Press();
    Frames(300);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 140);
    EXPECT_TRUE(Row(1)->btnClaim->interactable()) << "the other category is its own claim";
    EXPECT_EQ(wm::PlayerPrefs::GetInt(BadgeDetailsHandler::ClaimKey(1, 0), 0), 0);
}

// The home scene's first rank has four categories over five rows: the last row previews the
// first default category the rank does not have, dimmed, empty and without a count.
TEST_F(RankPanel, RowsBeyondTheRanksCategoriesPreviewTheOthersDimmed) {
    Open();
    Row(4)->description->text = "Complete 1 more level to get Cleaning rank!";  // left by another rank
    ShowAt(0);
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(Opacity(Row(k)), 1.0f) << k;
    ItemContainer* preview = Row(4);
    EXPECT_EQ(preview->title->text, "Shopping");
    EXPECT_FLOAT_EQ(Opacity(preview), 0.5f);
    EXPECT_FLOAT_EQ(preview->fill->fillAmount(), 0.0f);
    EXPECT_EQ(preview->description->text, "");
    EXPECT_FALSE(preview->percentCount->gameObject()->activeSelf());
    EXPECT_FALSE(preview->btnClaim->interactable());
}

TEST_F(RankPanel, TheRankReadsAsTwoDigitsWithItsBadge) {
    for (int plan : {0, 6, 11}) {
        Open(plan, 0);
        game->ShowBadgeDetails(nullptr);
        const std::string rank = (plan + 1 < 10 ? "0" : "") + std::to_string(plan + 1);
        EXPECT_EQ(wm::World::FindByPath("GameManager/Ranks/Panel/Rank")->GetComponent<wm::Text>()->text, rank);
        EXPECT_EQ(wm::World::FindByPath("GameManager/Ranks/Panel/Badge")->GetComponent<wm::Image>()->sprite,
                  "badges/unlock/" + std::to_string(plan + 1));
    }
}

}  // namespace
