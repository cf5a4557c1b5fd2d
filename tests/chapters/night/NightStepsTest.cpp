// The night level model: the step cursor's modes, picking a level object from the story, and
// the guidance (footstep paths, glow).

#include <memory>

#include "chapters/night/NightFixture.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/render/MeshRenderer.h"
#include "player/FootSteps.h"
#include "player/GlowingMaterial_Setting.h"

namespace wm::test {
namespace {

using VC = VariableConstants;

class NightSteps : public NightFixture {};

// Each case forces a cursor and a set of done flags, reports one step as complete and compares
// what is left. A code of -2 finishes the step under the cursor, -1 restarts the level, and a step
// number k puts the cursor after step k. For k = 1 with the cursor on 3, the flags of steps 0 and
// 1 stay, that of step 2 is cleared, and the cursor lands on 2.
TEST_F(NightSteps, OnInstructionCompleteByMode) {
    struct Case {
        const char* what;
        int cursor;
        std::vector<bool> before;
        int inst_id;
        int cursorAfter;  // -1: the level completed
        std::vector<bool> after;
    };
    const Case cases[] = {
        {"-2 moves to the next step", 0, {false, false, false, false}, -2, 1, {true, false, false, false}},
        {"-2 on the last step ends the level", 3, {true, true, true, false}, -2, -1, {true, true, true, true}},
        {"-2 skips steps already done, to the end", 1, {true, false, true, true}, -2, -1, {true, true, true, true}},
        {"-2 skips steps already done, to the next open one", 0, {false, true, false, false}, -2, 2,
         {true, true, false, false}},
        {"-1 clears every step and starts again", 2, {true, true, false, false}, -1, 0, {false, false, false, false}},
        {"k behind the cursor clears the later steps", 3, {true, true, true, false}, 1, 2, {true, true, false, false}},
        {"k past the count ends the level, marking nothing", 1, {true, false, false, false}, 7, -1,
         {true, false, false, false}},
    };
    // One level of four steps serves all the cases, which is why each flag list has four entries.
    Build(1, 4);
    for (const Case& c : cases) {
        // This has to come before the forced state: it takes back the completion an earlier case
        // may have left, and it would overwrite a cursor set ahead of it.
        manager->InitLevel(0, false);
        NC_LevelManager::current_level_instruction = c.cursor;
        for (size_t i = 0; i < c.before.size(); ++i) manager->CurrentLevel()->_instructions[i].is_completed = c.before[i];
        manager->OnInstructionComplete(c.inst_id);
        EXPECT_EQ(manager->is_current_level_completed, c.cursorAfter == -1) << c.what;
        EXPECT_EQ(Completed(), c.after) << c.what;
        // A finished level has no open step, so the cursor, collider and message are checked only
        // while the level goes on.
        if (c.cursorAfter < 0) continue;
        EXPECT_EQ(NC_LevelManager::current_level_instruction, c.cursorAfter) << c.what;
        // The step that becomes current must also be playable, with its collider on and its
        // message shown.
        EXPECT_TRUE(ColliderOn(c.cursorAfter)) << c.what;
        EXPECT_EQ(refs->currentTaskMsg->text, "level 0 step " + std::to_string(c.cursorAfter)) << c.what;
    }
}

TEST_F(NightSteps, ACompletedLevelShowsDoneAndRaisesTheRecordOnce) {
    Build(2, 1);
    wm::PlayerPrefs::SetInt(NC_LevelManager::kCompletedLevelKey, 5);
    // The record lives both in the prefs and in the manager, so the two are set to the same 5
    // before the cases run.
    manager->MaxCompletedLevel = 5;
    struct Case {
        int level;
        int stored;
    };
    // The higher of the stored record and level + 1.
    for (const Case c : {Case{1, 5}, Case{5, 6}, Case{14, 15}}) {
        // The record follows current_level_id, not the child handed to InitLevel, which stays 1.
        // Level 1 gives 2, below the stored 5, so 5 stays; level 5 gives 6 and level 14 gives 15,
        // and both replace it.
        VC::current_level_id = c.level;
        manager->InitLevel(1, false);
        manager->InstructionEnd();
        manager->InstructionEnd();  // a second end after completion changes nothing
        EXPECT_TRUE(manager->is_current_level_completed);
        EXPECT_EQ(refs->currentTaskMsg->text, "Done");
        EXPECT_EQ(wm::PlayerPrefs::GetInt(NC_LevelManager::kCompletedLevelKey, 0), c.stored) << c.level;
        EXPECT_TRUE(NC_DialogUtils::isGameOvered);
    }
}

TEST_F(NightSteps, AStoryLevelPicksItsChildThroughTheSelectionTable) {
    Build(4, 2);
    auto* store = GameObject::Create("store")->AddComponent<StoreManager>();
    store->level_plans = {LevelN{5, {2, 305}}};
    // Several entries may share one level object: here 0 and 3 each appear twice. Position 5, {3,
    // "f"}, is the one this story level should reach.
    table->levelSelectiveIds = {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {0, "e"}, {3, "f"}};
    VC::CURRENT_STORY_LEVEL = 0;
    // Index 1 of the plan selects 305, which leads to level id 5, and entry 5 of the table then
    // gives child 3.
    VC::CURRENT_LEVEL_ID_OF_LP = 1;
    const int child = manager->GetCurrentLevel();
    EXPECT_EQ(VC::current_level_id, 5);
    EXPECT_EQ(child, 3);
    manager->InitLevel(child, false);
    EXPECT_EQ(manager->current_level_obj.get(), manager->levels->transform()->GetChild(3)->gameObject());
    // Staging one level must leave its siblings hidden, or their objects would mix with the
    // current level's.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(manager->levels->transform()->GetChild(i)->gameObject()->activeSelf());
    EXPECT_EQ(refs->currentTaskMsg->text, "level 3 step 0");

    // A story level the table does not list is refused, not read past its end.
    VC::CURRENT_LEVEL_ID_OF_LP = 0;
    store->level_plans = {LevelN{5, {309}}};
    EXPECT_EQ(manager->GetCurrentLevel(), -1);
}

TEST_F(NightSteps, AMissingLevelObjectIsLookedForAgainHalfASecondLater) {
    Build(2, 2);
    // Only children 0 and 1 exist, so 9 finds nothing and the staging is left waiting.
    manager->InitLevel(9, false);
    EXPECT_EQ(manager->current_level_obj.get(), nullptr);
    // The object is supplied by hand during the wait; the later attempt has to pick it up and
    // finish the staging without another InitLevel.
    manager->current_level_obj = manager->levels->transform()->GetChild(1)->gameObject();
    Frames(20);  // a third of a second: not yet
    EXPECT_NE(refs->currentTaskMsg->text, "level 1 step 0");
    Frames(20);
    EXPECT_EQ(refs->currentTaskMsg->text, "level 1 step 0");
    EXPECT_TRUE(ColliderOn(0));
}

TEST_F(NightSteps, SixPathsShowButOnlyFiveAreRememberedForTheNextCall) {
    Build(1, 1);
    refs->footSteps = GameObject::Create("paths");
    auto* paths = refs->footSteps->AddComponent<FootSteps>();
    for (int i = 0; i < 8; ++i) paths->levelPaths.push_back(GameObject::Create("path" + std::to_string(i)));
    // Collects the indices of the visible paths in ascending order, so the results compare with
    // plain sorted lists.
    auto shown = [&] {
        std::vector<int> up;
        for (int i = 0; i < 8; ++i)
            if (paths->levelPaths[static_cast<size_t>(i)]->activeSelf()) up.push_back(i);
        return up;
    };
    // New objects start active, so the paths are hidden first to let only activatePath account for
    // what shows.
    for (auto& path : paths->levelPaths) path->SetActive(false);
    manager->activatePath(std::vector<int>{0, 1, 2, 3, 4, 5});
    // All six are up, but only 0 to 4 are remembered. The next list call hides those five, so path
    // 5 stays on beside the new 7.
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    manager->activatePath(std::vector<int>{7, 12});  // 12 is past the paths: ignored
    EXPECT_EQ(shown(), (std::vector<int>{5, 7}));
    manager->activatePath(6);
    // The single form does not hide what a list call showed: 5 and 7 stay while 6 joins them. The
    // call after it hides 6, because that one came from the single form.
    EXPECT_EQ(shown(), (std::vector<int>{5, 6, 7}));
    manager->activatePath(2);  // the single form hides the path it showed last
    EXPECT_EQ(shown(), (std::vector<int>{2, 5, 7}));
}

TEST_F(NightSteps, AnUnforcedGlowLightsOnlyOnTheFirstThreeLevels) {
    Build(1, 1);
    auto glow = std::make_shared<Material>("DecayMaterial");
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 2; ++i) {
        GameObject* target = GameObject::Create("glow" + std::to_string(i));
        auto* renderer = target->AddComponent<MeshRenderer>();
        // One plain material marks the unlit state; a lit renderer carries the glow as a second
        // one, which is what the glowing check counts.
        renderer->SetSharedMaterials({std::make_shared<Material>()});
        auto* setting = target->AddComponent<GlowingMaterial_Setting>();
        setting->_Glow = glow;
        setting->all_Renders = {renderer};
        refs->highlightedObjects.push_back(target);
        renderers.push_back(renderer);
    }
    auto glowing = [&](int i) { return renderers[static_cast<size_t>(i)]->sharedMaterials().size() == 2; };
    for (int level = 0; level <= 4; ++level) {
        VC::current_level_id = level;
        // The glow is put out and its memory cleared on each pass, so a light from a lower level
        // cannot be mistaken for one made at this level.
        manager->DisableGlow(0);
        refs->previous_glow_id = -1;
        manager->EnableGlow(0, false);
        // Levels 0, 1 and 2 light up, while 3 and 4 do not.
        EXPECT_EQ(glowing(0), level <= 2) << "level " << level;
    }
    manager->EnableGlow(1, true);  // forced: any level, and the last glow goes out
    EXPECT_TRUE(glowing(1));
    EXPECT_EQ(refs->previous_glow_id, 1);
    // Only targets 0 and 1 exist, so index 5 must be ignored without putting out the glow already
    // on target 1.
    manager->EnableGlow(5, true);  // past the targets: nothing changes
    EXPECT_TRUE(glowing(1));
}

}  // namespace
}  // namespace wm::test
