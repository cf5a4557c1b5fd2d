#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chapters/common/StoryPosition.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;

// A saved key: a number, text where a number belongs, or no key at all.
struct Key {
    std::optional<int> number;
    const char* text = nullptr;
    void SaveAs(const char* key) const {
        if (number) wm::PlayerPrefs::SetInt(key, *number);
        if (text) wm::PlayerPrefs::SetString(key, text);
    }
};

class StoryPositionRule : public wm::test::PrefsFixture {
protected:
    // Three plans of two, three and one levels.
    const std::vector<LevelN> plans{{1, {0, 1}}, {1, {2, 3, 4}}, {3, {205}}};
};

TEST_F(StoryPositionRule, ASavedPositionThePlansDoNotHoldIsMendedAndSaysSoOnce) {
    struct Case {
        const char* what;
        Key plan, position;
        int expectPlan, expectPosition;
        bool mended;
    };
    const Case cases[] = {
        {"no keys: the first level", {}, {}, 0, 0, false},
        {"a level of the plans", {1}, {2}, 1, 2, false},
        {"the last plan's only level", {2}, {0}, 2, 0, false},
        {"damaged plan", {std::nullopt, "two"}, {1}, 1, 0, true},
        {"damaged position", {1}, {std::nullopt, "x"}, 1, 0, true},
        {"negative plan", {-1}, {0}, 1, 0, true},
        {"negative position", {0}, {-3}, 1, 0, true},
        {"plan past the plan count", {3}, {0}, 1, 0, true},
        // A plan played to its end without the move to the next being saved goes on from there.
        {"position just past the plan's length", {0}, {2}, 1, 0, true},
        {"position far past a middle plan's length", {1}, {9}, 2, 0, true},
        {"position past the last plan's length", {2}, {1}, 2, 0, true},
    };
    for (const Case& c : cases) {
        wm::PlayerPrefs::DeleteAll();
        c.plan.SaveAs(VC::current_plan_key);
        c.position.SaveAs(VC::current_plan_level_key);
        log.clear();
        const StoryPosition at = StoryPosition::Saved(plans);
        EXPECT_EQ(at.plan, c.expectPlan) << c.what;
        EXPECT_EQ(at.position, c.expectPosition) << c.what;
        EXPECT_EQ(at.mended, c.mended) << c.what;
        EXPECT_EQ(log.size(), c.mended ? 1u : 0u) << c.what;
        // Reading changes nothing saved: the keys stay as they were until the story moves on.
        if (c.plan.text) EXPECT_EQ(wm::PlayerPrefs::GetString(VC::current_plan_key), c.plan.text) << c.what;
        if (c.position.number)
            EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::current_plan_level_key), *c.position.number) << c.what;
    }
}

TEST_F(StoryPositionRule, WithOnePlanTheStoryRestartsAtItsStartOrStaysAtItsEnd) {
    const std::vector<LevelN> one{{1, {0, 1}}};
    const StoryPosition restart = StoryPosition::Checked(4, 0, one);
    EXPECT_TRUE(restart.mended);
    EXPECT_EQ(restart.plan, 0);
    EXPECT_EQ(restart.position, 0);
    const StoryPosition end = StoryPosition::Checked(0, 6, one);
    EXPECT_TRUE(end.mended);
    EXPECT_EQ(end.plan, 0);
    EXPECT_EQ(end.position, 1) << "the plan's last level";
}

}  // namespace
