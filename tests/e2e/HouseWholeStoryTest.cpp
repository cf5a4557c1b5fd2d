// The house's whole story in one run, through the real game: from a fresh install (the age
// gate answered by the script) the bot presses the menu's Play and plays on, pressing Next,
// through every story level of the house's four plans, the first plan's bonus box and the
// store tutorial after it (and past the mini-games panel the next plan end's tutorial opens), and
// the runner bonus level that follows each plan, until the supermarket chapter is open.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

using nlohmann::json;
using wm::test::AnswersTo;
using wm::test::LastAnswer;
using wm::test::RunGame;

// The house's story levels, counted from 1, that close a plan: a runner bonus level follows
// each, and the last one's opens the supermarket chapter.
const std::vector<int> kPlanEnds = {5, 11, 18, 25};
constexpr int kStoryLevels = 25;
constexpr int kBonusLevels = 4;

TEST(HouseWholeStory, AFreshInstallPlaysEveryHouseLevelAndTheBonusLevelsBetweenPlansToTheSupermarket) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = RunGame(wm::test::kPastTheAgeGate + "wait-scene Home 5\nwait 5.2\nbot " +
                                 std::to_string(kStoryLevels + kBonusLevels) +
                                 " 300\npref chapter_shoping\npref completeLevel\npref storetutorial\n",
                             "--date 2026-06-01", data);
    std::filesystem::remove_all(data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bot = LastAnswer(run, "bot");
    ASSERT_EQ(bot["completed"], true) << bot.dump();

    // The levels in the order played: each house level paid, its screen's number rising, and
    // after each plan the next bonus level.
    int house = 0, bonus = 0, shown = 0;
    for (const auto& played : bot["levels"]) {
        if (played.contains("bonus")) {
            ++bonus;
            EXPECT_EQ(played["bonus"], bonus) << played.dump();
            ASSERT_LE(bonus, static_cast<int>(kPlanEnds.size()));
            EXPECT_EQ(house, kPlanEnds[bonus - 1]) << "a bonus level follows a plan's last level";
            continue;
        }
        ++house;
        EXPECT_GT(played.value("level", 0), shown) << played.dump();
        shown = played.value("level", 0);
        EXPECT_GT(played.value("coins", 0), 0) << "house level " << house << " paid: " << played.dump();
    }
    EXPECT_EQ(house, kStoryLevels) << bot.dump();
    EXPECT_EQ(bonus, kBonusLevels) << bot.dump();

    const auto prefs = AnswersTo(run, "pref");
    ASSERT_EQ(prefs.size(), 3u);
    EXPECT_EQ(prefs[0]["value"], 1) << "the supermarket chapter is open";
    EXPECT_EQ(prefs[1]["value"], kStoryLevels) << "every house level's completion is saved";
    EXPECT_EQ(prefs[2]["value"], 0) << "the store tutorial ran to its end";
}

}  // namespace
