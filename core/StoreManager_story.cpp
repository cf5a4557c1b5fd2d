// Story plans: entering the bonus level between two plans and resuming the story after it.

#include "core/StoreManager.h"

#include <algorithm>
#include <string>

#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"

// Ids from 100 up carry their scene in the hundreds, so 512 opens scene 5; a smaller id, such as
// 12, opens the plan's own scene.
int StoreManager::SceneOfLevel(const LevelN& plan, int levelId) { return levelId >= 100 ? levelId / 100 : plan.type; }

void StoreManager::SwitchBonusScene() {
    // With nothing saved the first bonus level is taken; a number outside bonusLevels falls
    // through to the scene of the current story plan.
    const int next = wm::PlayerPrefs::GetInt(VariableConstants::BONUS_LEVEL_KEY, 0);
    VariableConstants::CURRENT_BONUS_LEVEL = next;
    if (next >= 0 && next < static_cast<int>(bonusLevels.size())) {
        SwitchSceneS(bonusLevels[next].sceneName);
        return;
    }
    const int plan = VariableConstants::CURRENT_STORY_LEVEL;
    if (plan < 0 || plan >= static_cast<int>(level_plans.size())) return;
    VariableConstants::CURRENT_SCENE_INDEX = 8;
    SwitchScene(level_plans[plan].type);
}

void StoreManager::PlayNextStoryLevel() {
    wm::Time::SetTimeScale(1);
    if (level_plans.empty()) return;
    int plan = VariableConstants::CURRENT_STORY_LEVEL, position = VariableConstants::CURRENT_LEVEL_ID_OF_LP;
    // Judged on the old place, before any mending: the last line may read level_ids only if this
    // held, since the plan chosen below may have no levels at all.
    const bool held = HoldsPlace(plan, position);
    if (!held) {  // as the home's Play mends a saved position: plan 1, position 0, saved
        wm::Log::Warning("story: no level at plan " + std::to_string(plan) + ", position " + std::to_string(position) +
                         " after the bonus level; the story goes on at plan 1, position 0");
        plan = level_plans.size() > 1 ? 1 : 0;
        position = 0;
        VariableConstants::CURRENT_STORY_LEVEL = plan;
        VariableConstants::CURRENT_LEVEL_ID_OF_LP = position;
        wm::PlayerPrefs::SetInt(VariableConstants::current_plan_key, plan);
        wm::PlayerPrefs::SetInt(VariableConstants::current_plan_level_key, position);
    }
    const LevelN& current = level_plans[static_cast<size_t>(plan)];
    VariableConstants::CURRENT_SCENE_INDEX = 8;
    SwitchScene(held ? SceneOfLevel(current, current.level_ids[static_cast<size_t>(position)]) : current.type);
}

bool StoreManager::HoldsPlace(int plan, int position) const {
    // The plan is checked before it serves as an index; && stops at the first false part, so the
    // order matters.
    return plan >= 0 && plan < static_cast<int>(level_plans.size()) && position >= 0 &&
           position < static_cast<int>(level_plans[static_cast<size_t>(plan)].level_ids.size());
}

int StoreManager::GetGlobleCurrentLevel(int story_level, int level_id, int start_id) const {
    int global = level_id;
    // Adds the lengths of the plans from start_id up to, but not including, story_level: with
    // plans of 5, 10 and 10 levels, plan 2, level 3 and start 0 give 3 + 5 + 10 = 18.
    for (int p = std::max(start_id, 0); p < story_level && p < static_cast<int>(level_plans.size()); ++p)
        global += static_cast<int>(level_plans[static_cast<size_t>(p)].level_ids.size());
    return global;
}
