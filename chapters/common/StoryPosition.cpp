// Where the player stands in the story, checked against the plans.

#include "chapters/common/StoryPosition.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {
constexpr int kDamaged = INT_MIN;  // no saved key can hold it: the key holds something else

int SavedKey(const char* key) {
    if (!wm::PlayerPrefs::HasKey(key)) return 0;
    return wm::PlayerPrefs::GetInt(key, kDamaged);
}

std::string Shown(int value) { return value == kDamaged ? std::string("damaged") : std::to_string(value); }
}  // namespace

StoryPosition StoryPosition::Checked(int plan, int position, const std::vector<LevelN>& plans) {
    const int plans_count = static_cast<int>(plans.size());
    if (plan >= 0 && plan < plans_count && position >= 0 &&
        position < static_cast<int>(plans[static_cast<size_t>(plan)].level_ids.size()))
        return {plan, position, false};
    if (plan >= 0 && plan < plans_count && position >= 0) return PastTheEnd(plan, position, plans);
    const StoryPosition restart{plans_count > 1 ? 1 : 0, 0, true};
    wm::Log::Warning("story: no level at plan " + Shown(plan) + ", position " + Shown(position) +
                     "; the story starts again at plan " + std::to_string(restart.plan) + ", position 0");
    return restart;
}

StoryPosition StoryPosition::PastTheEnd(int plan, int position, const std::vector<LevelN>& plans) {
    // The plan was played through but the advance to the next one was not saved: go on from there.
    const bool last = plan + 1 >= static_cast<int>(plans.size());
    const int length = static_cast<int>(plans[static_cast<size_t>(plan)].level_ids.size());
    const StoryPosition next = last ? StoryPosition{plan, std::max(length - 1, 0), true} : StoryPosition{plan + 1, 0, true};
    wm::Log::Warning("story: plan " + std::to_string(plan) + " has no position " + std::to_string(position) +
                     "; the story goes on at plan " + std::to_string(next.plan) + ", position " +
                     std::to_string(next.position));
    return next;
}

StoryPosition StoryPosition::Saved(const std::vector<LevelN>& plans) {
    return Checked(SavedKey(VariableConstants::current_plan_key), SavedKey(VariableConstants::current_plan_level_key),
                   plans);
}
