/*
 * Follows the progress bar of the level-complete screen from its layout to the end of its
 * animation, then checks the parts around it. Build creates a plan, a manager and an inactive bar;
 * Open sets the level position and activates the bar, which begins its work. The tests then step
 * frames, at 60 a second, and look at fills, lines, markers and badges. The last tests cover the
 * choice between the two bars, the delayed dialog buttons and the plan lengths stored in the home
 * scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/BarsHandler.h"
#include "core/CompleteDialogButtons.h"
#include "core/StoreManager.h"
#include "core/StoryLevelBar.h"
#include "engine/resources/Sprite.h"
#include "core/VariableConstants.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "frontend/LevelCompleteManager.h"
#include "support/EngineFixture.h"

namespace {

// A game manager with one plan of `levels` levels, and a bar of `cells` cells, not yet started.
class StoryBar : public wm::test::EngineFixture {
protected:
    // Only the path is set and no image is loaded; that is enough, as the tests compare badges by
    // path.
    static std::shared_ptr<wm::Sprite> SpriteAt(const std::string& path) {
        auto sprite = std::make_shared<wm::Sprite>();
        sprite->path = path;
        return sprite;
    }
    void Build(int levels, int cells, int barType = 0, int plan = 0) {
        manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
        // Plans before the requested one are created too, but stay empty. Only the requested plan
        // gets levels, with ids counting from 0.
        manager->level_plans.resize(plan + 1);
        for (int i = 0; i < levels; ++i) manager->level_plans[plan].level_ids.push_back(i);
        VariableConstants::CURRENT_STORY_LEVEL = plan;
        screen = wm::GameObject::Create("LevelComplete")->AddComponent<LevelCompleteManager>();
        screen->nextBadgeLock = SpriteAt("badges/lock/2");
        screen->nextBadgeUnlocked = SpriteAt("badges/unlock/2");
        root = wm::GameObject::Create("StoryBar");
        // The bar must not start until its cells are wired and the level position is set, so its
        // root stays inactive until Open.
        root->SetActive(false);
        sb = root->AddComponent<StoryLevelBar>();
        sb->type = barType;
        sb->filledCellLineSprite = "bar/filled";
        sb->bar = wm::GameObject::Create("row", root->transform());
        sb->bar->AddComponent<wm::GridLayoutGroup>();
        sb->lockedBadge = Image("locked");
        sb->unlockedBadge = Image("unlocked");
        for (int i = 0; i < cells; ++i) {
            FillBarCell cell;
            cell.barCell = wm::GameObject::Create("cell" + std::to_string(i), sb->bar->transform());
            cell.barCompleteLine = Image("line", cell.barCell.get());
            // Cells begin in their unfinished look: no joining line, no hover fill and a hidden
            // number. What the tests find changed was done by the bar.
            cell.barCompleteLine->SetEnabled(false);
            cell.barFillProgress = Image("fill", cell.barCell.get());
            cell.hoverImage = Image("hover", cell.barCell.get());
            cell.hoverImage->SetFillAmount(0);
            cell.levelNumberhighlighted = wm::GameObject::Create("number", cell.barCell->transform());
            cell.levelNumberhighlighted->SetActive(false);
            // The marker has to be the first child of the number, because Marker looks it up as
            // child 0.
            wm::GameObject::Create("marker", cell.levelNumberhighlighted->transform())->SetActive(false);
            sb->barCells.push_back(cell);
        }
        // Both listeners write to one list, so it records how often the animation events fire as
        // well as their order.
        sb->onStartProgress.AddListener([this] { events.push_back("start"); });
        sb->onCompleteProgress.AddListener([this] { events.push_back("complete"); });
    }
    wm::Image* Image(const std::string& name, wm::GameObject* parent = nullptr) {
        return wm::GameObject::Create(name, parent ? parent->transform() : root->transform())->AddComponent<wm::Image>();
    }
    // The position and the skip flag are set before activation because the bar reads them when it
    // starts; the single frame lets that start run.
    void Open(int levelInPlan, bool skipped = false) {
        VariableConstants::CURRENT_LEVEL_ID_OF_LP = levelInPlan;
        VariableConstants::IS_SHOW_SKIP_LEVEL = skipped;
        root->SetActive(true);
        Frames(1);
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(sb->barCells.size()); ++i)
            if (sb->barCells[i].barCell->activeSelf()) shown.push_back(i);
        return shown;
    }
    float Fill(int cell) const { return sb->barCells[cell].barFillProgress->fillAmount(); }
    bool Joined(int cell) const { return sb->barCells[cell].barCompleteLine->enabled(); }
    // Reads the marker's own switch, so the answer does not depend on whether the number above it
    // is visible.
    bool Marker(int cell) const {
        return sb->barCells[cell].levelNumberhighlighted->transform()->GetChild(0)->gameObject()->activeSelf();
    }

    StoreManager* manager = nullptr;
    LevelCompleteManager* screen = nullptr;
    wm::GameObject* root = nullptr;
    StoryLevelBar* sb = nullptr;
    std::vector<std::string> events;
};

TEST_F(StoryBar, APlanUsesItsFirstCellsAndTheFinalCell) {
    struct Case {
        int levels, cells;
        std::vector<int> shown;
        float width;
    };
    // A plan of n levels uses the first n - 1 cells and the last one: 5 levels give 0 to 3 and 11.
    // The width is 1004 divided by the level count, but by no less than 5, so 3 levels also get
    // 200.8. It follows the levels even when there are fewer cells, as in the last row.
    const Case cases[] = {
        {5, 12, {0, 1, 2, 3, 11}, 200.8f},
        {6, 12, {0, 1, 2, 3, 4, 11}, 1004.0f / 6},
        {3, 12, {0, 1, 11}, 200.8f},
        {12, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1004.0f / 12},
        {12, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1004.0f / 12},  // fewer cells than levels: all in use
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Build(c.levels, c.cells);
        Open(1);
        EXPECT_EQ(Shown(), c.shown) << c.levels << " levels, " << c.cells << " cells";
        EXPECT_EQ(sb->selectedItemsIndexes, c.shown);
        EXPECT_FLOAT_EQ(sb->itemWidth, c.width);
        EXPECT_EQ(sb->bar->GetComponent<wm::GridLayoutGroup>()->cellSize, glm::vec2(c.width, 47));
    }
}

TEST_F(StoryBar, TheStartPositionFollowsThePlanAndTheSkipFlag) {
    struct Case {
        int plan, levelInPlan;
        bool skipped;
        int position;
    };
    // For plans 0 and 3 the level just finished is one behind the counter, so 4 gives 3, unless
    // the skip flag keeps it at 4. Plan 9 uses the counter as it is. Results below zero become 0,
    // as for -2.
    const Case cases[] = {{0, 4, false, 3}, {0, 4, true, 4}, {0, 0, false, 0}, {0, -2, true, 0},
                          {9, 4, false, 4}, {9, 0, false, 0}, {3, 1, false, 0}};
    for (const Case& c : cases) {
        VariableConstants::CURRENT_STORY_LEVEL = c.plan;
        VariableConstants::CURRENT_LEVEL_ID_OF_LP = c.levelInPlan;
        VariableConstants::IS_SHOW_SKIP_LEVEL = c.skipped;
        EXPECT_EQ(StoryLevelBar::StartPosition(), c.position) << c.plan << " " << c.levelInPlan;
    }
}

TEST_F(StoryBar, TheFinishedCellFillsThenPopsThenTheNextLightsUp) {
    Build(7, 12);
    Open(4);  // bar position 3
    // Cells before the current one appear finished at once; only the cell at position 3 is
    // animated.
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(Fill(i), 1) << i;
        EXPECT_TRUE(Joined(i)) << i;
    }
    EXPECT_EQ(Fill(3), 0);
    EXPECT_EQ(sb->barCells[3].barFillProgress->sprite, "bar/filled");
    EXPECT_EQ(sb->barCells[3].hoverImage->fillAmount(), 1);
    EXPECT_FALSE(Joined(3));
    // The whole list is compared, so the start must have fired exactly once and the completion not
    // yet.
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_EQ(sb->lockedBadge->sprite, "badges/lock/2");
    EXPECT_FALSE(sb->unlockedBadge->gameObject()->activeSelf());
    Frames(6);  // inside the 0.2 s delay
    EXPECT_EQ(Fill(3), 0);
    // Together with the frames before, this makes 67, about 1.12 s, just past the 0.2 s delay and
    // the 0.8 s fill. The completion event comes at the end of the fill, before the punch is over.
    Frames(60);  // the 0.8 s fill is over
    EXPECT_EQ(Fill(3), 1);
    EXPECT_TRUE(sb->barCells[3].levelNumberhighlighted->activeSelf());
    EXPECT_EQ(events.back(), "complete");
    EXPECT_FALSE(sb->unlockedBadge->gameObject()->activeSelf());  // not the last cell
    // The line to the next cell appears only after the punch, while the next cell is still dark.
    Frames(40);  // the 0.6 s punch is over
    EXPECT_TRUE(Joined(3));
    EXPECT_EQ(sb->barCells[4].hoverImage->fillAmount(), 0);
    // The steps add up to 0.2 + 0.8 + 0.6 + 1 + 0.8 = 3.4 s, and 217 frames are about 3.62 s. The
    // number must be back at its normal size by then.
    Frames(60 + 50);  // 1 s wait and 0.8 s highlight
    EXPECT_EQ(sb->barCells[4].hoverImage->fillAmount(), 1);
    EXPECT_EQ(sb->barCells[3].levelNumberhighlighted->transform()->localScale(), glm::vec3(1));
}

TEST_F(StoryBar, TheLastLevelUnlocksTheBadgeEvenWhenThePlanOutrunsTheCells) {
    struct Case {
        int levels, cells, levelInPlan;
    };
    // Level 5 of 5 is position 4, which is shown by the final cell, 11. With 12 levels on 10
    // cells, positions 11 and 10 both lie beyond the cells and are held at the last one, 9. The
    // badge therefore opens for level 11 as well as 12.
    const Case cases[] = {{5, 12, 5}, {12, 10, 12}, {12, 10, 11}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Build(c.levels, c.cells);
        Open(c.levelInPlan);
        // At 71 frames, about 1.18 s, the 1 s of delay and fill is over, and the badge changes
        // without waiting for the punch.
        Frames(70);
        const int last = c.cells - 1;
        EXPECT_EQ(Fill(last), 1) << c.levels << "/" << c.cells << " at " << c.levelInPlan;
        EXPECT_TRUE(sb->unlockedBadge->gameObject()->activeSelf());
        EXPECT_FALSE(sb->lockedBadge->gameObject()->activeSelf());
    }
}

TEST_F(StoryBar, TheLongBarMarksTheHalfThatHoldsTheLevel) {
    Build(10, 10, 1);
    Open(7);  // position 6
    // At position 6 the second half is marked along with cells 3 and 4, the two before it.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Marker(i), i == 3 || i == 4 || i >= 5) << i;
    TearDown();
    SetUp();
    Build(10, 10, 1);
    Open(3);  // position 2
    // At position 2 the first half is marked, and cell 5 with it.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Marker(i), i <= 5) << i;
}

TEST_F(StoryBar, TheHandlerShowsTheShortBarBelowEightLevels) {
    // Seven and eight are the two sides of the limit. Both bars start hidden, so the one that is
    // visible was chosen by the handler.
    for (int levels : {7, 8}) {
        TearDown();
        SetUp();
        Build(levels, 12);
        auto* handler = wm::GameObject::Create("bars")->AddComponent<BarsHandler>();
        handler->barController = wm::GameObject::Create("short");
        handler->barControllerfor10 = wm::GameObject::Create("long");
        handler->barController->SetActive(false);
        handler->barControllerfor10->SetActive(false);
        Frames(1);
        EXPECT_EQ(handler->barController->activeSelf(), levels < 8) << levels;
        EXPECT_EQ(handler->barControllerfor10->activeSelf(), levels >= 8) << levels;
    }
}

TEST_F(StoryBar, CompletionButtonsWakeOneSecondAfterTheDialogOpens) {
    auto* dialog = wm::GameObject::Create("dialog");
    // The dialog stays inactive until both buttons are attached, since opening it is what puts
    // them to sleep. The first two checks run before any frame, so this happens during activation.
    dialog->SetActive(false);
    auto* buttons = dialog->AddComponent<CompleteDialogButtons>();
    buttons->btnHome = wm::GameObject::Create("home")->AddComponent<wm::Button>();
    buttons->btnNext = wm::GameObject::Create("next")->AddComponent<wm::Button>();
    dialog->SetActive(true);
    EXPECT_FALSE(buttons->btnHome->interactable());
    EXPECT_FALSE(buttons->btnNext->interactable());
    // 55 frames are about 0.92 s, still inside the second; ten more make about 1.08 s, past it.
    Frames(55);
    EXPECT_FALSE(buttons->btnNext->interactable());
    Frames(10);
    EXPECT_TRUE(buttons->btnHome->interactable());
    EXPECT_TRUE(buttons->btnNext->interactable());
}

// The home scene's plans must fit the bars the level-complete screen authors: the short bar
// takes plans below eight levels, the scrolling bar has ten cells.
TEST(StoryPlans, NoPlanOfTheHomeSceneOutrunsTheLongBar) {
    // Reads the scene file from the source tree, so an edit to the plans is checked without
    // starting the game.
    std::ifstream in(std::string(WENDMOOR_SOURCE_DIR) + "/scenes/home.json");
    std::stringstream text;
    text << in.rdbuf();
    const wm::Json scene = wm::ObjectSerializer::Parse(text.str(), "home.json");
    size_t longest = 0, plans = 0;
    for (const auto& object : scene.at("objects"))
        for (const auto& component : object.value("components", wm::Json::array()))
            if (component.value("type", "") == "StoreManager")
                for (const auto& plan : component.at("fields").at("level_plans")) {
                    ++plans;
                    longest = std::max(longest, plan.at("level_ids").size());
                }
    // If no plan were found, the longest would stay 0 and the limit below would pass without
    // checking anything.
    EXPECT_GT(plans, 0u);
    EXPECT_LE(longest, 10u);
}

}  // namespace
