// The puppy chapter from the home screen: Play at the first puppy plan goes through the relay
// to the puppy's house, its chat plays, and the autoplayer plays the five levels, each paid by
// the level-complete screen and followed by Next, which reloads the scene for the next level;
// the fifth unlocks the night chapter.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "support/GameProcess.h"

namespace {

TEST(PuppyChapterRoad, TheBotPlaysTheFiveLevelsAndTheLastUnlocksTheNight) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = wm::test::RunGame(wm::test::SavedGameAt(9, 0) +
                                           "tap MainMenu/Buttons/Play\nwait-scene Puppy 15\nbot 5\n"
                                           "pref complete_level_pupy\npref chapter_night\npref cpKey\n"
                                           "pref cp_level_key\n",
                                       "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bot = wm::test::LastAnswer(run, "bot");
    ASSERT_EQ(bot["completed"], true) << bot.dump();
    ASSERT_EQ(bot["levels"].size(), 5u) << bot.dump();
    for (const auto& level : bot["levels"]) EXPECT_GT(level.value("coins", 0), 0) << bot.dump();
    std::map<std::string, int> prefs;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == "pref") prefs[a["key"]] = a.value("value", -1);
    EXPECT_EQ(prefs["complete_level_pupy"], 5);
    EXPECT_EQ(prefs["chapter_night"], 1);
    EXPECT_EQ(prefs["cpKey"], 9);
    EXPECT_EQ(prefs["cp_level_key"], 4);
    // The chat opened the plan, and each level began in a scene life of its own.
    std::set<std::string> names;
    std::ifstream log(data + "/analytics.jsonl");
    for (std::string line; std::getline(log, line);)
        names.insert(nlohmann::json::parse(line, nullptr, false).value("name", ""));
    EXPECT_TRUE(names.contains("sl_10_Chat_Started"));
    for (int level = 1; level <= 5; ++level)
        EXPECT_TRUE(names.contains("sl_10_level_" + std::to_string(level) + "_Start")) << level;
    std::filesystem::remove_all(data);
}

}  // namespace
