// The supermarket chapter on the real game: from the home menu at plan 4 through the relay into
// the supermarket scene, its chat and the first level played by the autoplayer (the blanket,
// the sleeping baby, the bag from the bed); and the levels entered at their story positions.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::LastAnswer;
using wm::test::RunGame;

bool Shows(const nlohmann::json& texts, const std::string& text) {
    for (const auto& t : texts)
        if (t.value("text", "") == text) return true;
    return false;
}

nlohmann::json Pref(const wm::test::ScriptRun& run, const std::string& key) {
    for (const auto& a : wm::test::AnswersTo(run, "pref"))
        if (a.value("key", "") == key) return a["value"];
    return nlohmann::json();
}

TEST(ShoppingRoad, TheMenuReachesTheSupermarketAndTheBotCoversTheBabyAndTakesTheBag) {
    const std::string data = wm::test::FreshDataDir();
    const std::string script = wm::test::SavedGameAt(4, 0) +
                               "tap MainMenu/Buttons/Play\nwait-scene Shopping 20\n"
                               "wait 2\ntap GameManager/Ranks/Panel/Back\n"
                               "wait 10\ntap \"Chating3D(Clone)/UI/Skip\"\nwait 12\ntap \"Chating3D(Clone)/UI/Skip\"\n"
                               "wait 2\ntexts\nbot 1 200\npref complete_level_shoping\n";
    const auto run = RunGame(script, "--date 2026-06-01 --frame-ms 50", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto texts = LastAnswer(run, "texts")["texts"];
    EXPECT_TRUE(Shows(texts, "Pick up the blanket from the lounge's wardrobe")) << texts.dump();
    EXPECT_TRUE(Shows(texts, "Pick up blanket")) << "the checklist's first line";
    const auto bot = LastAnswer(run, "bot");
    ASSERT_TRUE(bot.value("completed", false)) << bot.dump();
    EXPECT_GT(bot.value("coins", 0), 0) << bot.dump();
    EXPECT_EQ(Pref(run, "complete_level_shoping"), 1);
    std::filesystem::remove_all(data);
}

// A story position inside the plan starts its level behind the fade; the bot plays it through:
// the key, the chat with Jack and the drive to the supermarket, the cart filled good by good,
// the bags put in the car's boot and the drive home, the bags and the toy brought home, the ice cream and the book
// handed over the counters after their chats and given to Jack, the clerk followed to the TV
// sets and one chosen, the check-out with the card,
// and the new TV hung on the bedroom wall and switched on.
TEST(ShoppingRoad, TheSupermarketsLevelsPlayFromTheirStoryPositions) {
    struct Case {
        int position;
        const char* firstStep;
        const char* takenOnTheWay = nullptr;  // a pickup among the level's steps, gone once used
    };
    for (const Case c : {Case{1, "Pick up the car key placed on the wall's key stand"}, Case{2, "Pick up the cart"},
                         Case{3, "Pick up the shopping bags"},
                         Case{4, "Pick up the bags from car", "Environment/MarketLevels/Level_4_Objects/L4_SecondToy"},
                         Case{5, "Go towards ice cream counter"}, Case{6, "Go towards bookstall"},
                         Case{7, "Go towards information desk"},
                         Case{8, "Go towards near the cashier's counter",
                              "Environment/MarketLevels/Level_8_Objects/L8_Card"},
                         Case{9, "Pick up the LED from your garage"}}) {
        SCOPED_TRACE(c.position);
        const std::string data = wm::test::FreshDataDir();
        const auto run = RunGame(wm::test::SavedGameAt(4, c.position) +
                                     "tap MainMenu/Buttons/Play\nwait-scene Shopping 20\nwait 3\ntexts\n"
                                     "bot 1 240\npref complete_level_shoping\n" +
                                     (c.takenOnTheWay ? std::string("find ") + c.takenOnTheWay + "\n" : ""),
                                 "--date 2026-06-01 --frame-ms 50", data);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
        EXPECT_TRUE(Shows(LastAnswer(run, "texts")["texts"], c.firstStep)) << LastAnswer(run, "texts").dump();
        const auto bot = LastAnswer(run, "bot");
        ASSERT_TRUE(bot.value("completed", false)) << bot.dump();
        EXPECT_EQ(Pref(run, "complete_level_shoping"), c.position + 1) << "one above the level played";
        if (c.takenOnTheWay) EXPECT_EQ(LastAnswer(run, "find")["active"], false) << c.takenOnTheWay;
        std::filesystem::remove_all(data);
    }
}

// The whole chapter from the home menu: the ten levels in a row, the hospital opened on the
// home menu, and Next after the last level moving the story on to the next plan.
TEST(ShoppingRoad, TheBotPlaysTheTenLevelsAndTheHospitalOpens) {
    const std::string data = wm::test::FreshDataDir();
    const std::string script = wm::test::SavedGameAt(4, 0) +
                               "tap MainMenu/Buttons/Play\nwait-scene Shopping 20\n"
                               "wait 2\ntap GameManager/Ranks/Panel/Back\n"
                               "wait 10\ntap \"Chating3D(Clone)/UI/Skip\"\nwait 12\ntap \"Chating3D(Clone)/UI/Skip\"\n"
                               "wait 2\nbot 10 600\n"
                               "pref complete_level_shoping\npref chapter_hospital\n"
                               "wait 2\ntap Next\nwait 5\npref cpKey\npref cp_level_key\n";
    const auto run = RunGame(script, "--date 2026-06-01 --frame-ms 50", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bot = LastAnswer(run, "bot");
    ASSERT_TRUE(bot.value("completed", false)) << bot.dump();
    ASSERT_EQ(bot["levels"].size(), 10u) << bot.dump();
    for (size_t i = 0; i < 10; ++i)
        EXPECT_GT(bot["levels"][i]["coins"].get<int>(), 0) << "level " << i + 1 << " paid its screen's coins";
    EXPECT_EQ(Pref(run, "complete_level_shoping"), 10);
    EXPECT_EQ(Pref(run, "chapter_hospital"), 1);
    EXPECT_EQ(Pref(run, "cpKey"), 5) << "Next after the last level: the next plan, from its start";
    EXPECT_EQ(Pref(run, "cp_level_key"), 0);
    // The same player back on the home menu finds the hospital's tile open.
    const auto home = RunGame("wait-scene Home 10\nwait 5.2\nfind MainMenu/Buttons/Chapters/Hospital/Lock\n",
                              "--date 2026-06-01 --frame-ms 50", data);
    ASSERT_EQ(home.exitCode, 0) << home.stderrText << "\n" << home.answers.back().dump();
    EXPECT_EQ(LastAnswer(home, "find")["active"], false) << "the hospital's lock is gone";
    std::filesystem::remove_all(data);
}

}  // namespace
