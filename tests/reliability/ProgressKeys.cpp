// The forward-only keys and the story position compared as one number.

#include "reliability/ProgressKeys.h"

#include <gtest/gtest.h>

namespace wm::test {
namespace {

// Each key is compared on its own. The level key within a plan is left out because it may fall
// when the plan moves on; StoryPosition covers it.
const char* kForwardOnly[] = {"cpKey",
                              "completeLevel",
                              "complete_level_shoping",
                              "complete_level_hospital",
                              "complete_level_pupy",
                              "completeLevel5",
                              "bonus_level_id",
                              "level",
                              "show_age_once1",
                              "mainmenutut",
                              "control_t",
                              "mcutscene",
                              "genralNotificationsCount",
                              "GAMELOOP"};

// The plan, then the level within it.
long long StoryPosition(const nlohmann::json& prefs) {
    // Plan 4, level 2 gives 4002 and plan 5, level 0 gives 5000, so the level's reset counts as
    // progress. This order holds while levels stay below 1000.
    return prefs.value("cpKey", 0) * 1000LL + prefs.value("cp_level_key", 0);
}

}  // namespace

void ProgressKeys::ExpectNotLower(const nlohmann::json& before, const nlohmann::json& after,
                                  const std::string& where) {
    for (const char* key : kForwardOnly) {
        // A key not yet saved has nothing to lose. One missing from `after` reads as 0, so losing
        // a positive value fails.
        if (!before.contains(key)) continue;
        EXPECT_GE(after.value(key, 0), before[key].get<int>()) << where << ": " << key;
    }
    EXPECT_GE(StoryPosition(after), StoryPosition(before)) << where << ": the story position";
}

}  // namespace wm::test
