// The runner bonus level between two story plans: a plan's end loads the bonus level the save
// names, the bot runs it to the box and on, and the relay brings back the plan's scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

// Ids count from 0 and scene names from 1, so id 0 opens BonusLevel_1 and id 21 opens
// BonusLevel_22. Id 22 is the first one outside the list, and a later test uses it for that.
constexpr int kBonusLevels = 22;
constexpr int kPlan = 1, kPosition = 2, kPlanScene = 1;  // plan 1 plays in the house

// Asks for the six preferences one by one. `total_keys` has to stay last, because the first test
// takes its answer as the end of the opening balances.
std::string Prefs() {
    std::string s;
    for (const char* key : {"bonus_level_id", "Scene_no", "cpKey", "cp_level_key", "player_coins", "total_keys"})
        s += std::string("pref ") + key + "\n";
    return s;
}

// Turns a "pref" answer into a plain number. An unset key and a stored zero come out the same, so
// an expected 0 does not prove that the key was written.
int Int(const nlohmann::json& answer) {
    const auto& v = answer["value"];
    return v.is_number() ? v.get<int>() : 0;  // an unset key answers null
}

// The preference answers after each "bot" (or each "time" marking a row), in order.
std::vector<std::map<std::string, int>> PrefsAfterEach(const wm::test::ScriptRun& run, const std::string& cmd) {
    // Each answer to `cmd` opens a new row and the preferences that follow fill it, so a script
    // must ask for them after its marker. Answers before the first marker are dropped, and a key
    // asked twice in one row keeps its later value.
    std::vector<std::map<std::string, int>> out;
    for (const auto& a : run.answers) {
        if (a.value("cmd", "") == cmd) out.emplace_back();
        if (a.value("cmd", "") == "pref" && !out.empty()) out.back()[a["key"]] = Int(a);
    }
    return out;
}

TEST(RunnerRoad, EveryBonusLevelIsRunToTheBoxAndTheRelayBringsBackThePlansScene) {
    const std::string data = wm::test::FreshDataDir();
    // These first preferences stand before any "bot" answer. They give the balances the first
    // level is measured against and never become a row of their own.
    std::string script = wm::test::SavedGameAt(kPlan, kPosition) + Prefs();
    // Each round stores its own id, so a level that failed to advance it does not change which
    // level the next round opens. The preferences are read after the bot's answer and before the
    // wait for the plan's scene.
    for (int k = 0; k < kBonusLevels; ++k)
        script += "set-pref bonus_level_id int " + std::to_string(k) +
                  "\ncall GameManager StoreManager SwitchBonusScene\nwait-scene BonusLevel_" + std::to_string(k + 1) +
                  " 15\nbot\n" + Prefs() + "wait-scene " + std::to_string(kPlanScene) + " 15\n";
    const auto run = wm::test::RunGame(script, "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bots = wm::test::AnswersTo(run, "bot");
    // An ASSERT, because the loop below indexes both `bots` and `prefs` up to this count; `prefs`
    // has one row for each "bot" answer.
    ASSERT_EQ(bots.size(), static_cast<size_t>(kBonusLevels)) << run.answers.back().dump();
    const auto prefs = PrefsAfterEach(run, "bot");
    int coins = 0, keys = 0;
    for (const auto& a : run.answers)  // the balances before the first bonus level
        if (a.value("cmd", "") == "pref") {
            if (a["key"] == "player_coins") coins = Int(a);
            if (a["key"] == "total_keys") keys = Int(a);
            // Stops at the end of the opening answers. Without the break, the answers of later
            // rounds would overwrite the starting balances.
            if (a["key"] == "total_keys") break;
        }
    for (int k = 0; k < kBonusLevels; ++k) {
        const auto& bot = bots[k];
        const auto& after = prefs[k];
        SCOPED_TRACE("bonus level " + std::to_string(k + 1) + ": " + bot.dump());
        EXPECT_EQ(bot["completed"], true);
        EXPECT_EQ(bot["bonus"], k + 1);
        // The last round has k = 21 and leaves 22 stored, an id outside the list, which the next
        // test shows leading straight back to the plan.
        EXPECT_EQ(after.at("bonus_level_id"), k + 1);
        EXPECT_EQ(after.at("Scene_no"), kPlanScene);
        EXPECT_EQ(after.at("cpKey"), kPlan);
        EXPECT_EQ(after.at("cp_level_key"), kPosition);
        // The expected balance is the one before this level plus what the bot says it earned, so
        // the bot's report and the stored coins have to agree.
        EXPECT_EQ(after.at("player_coins"), coins + bot["coins"].get<int>());
        EXPECT_EQ(after.at("total_keys"), keys + bot["keys"].get<int>());
        EXPECT_GT(bot["coins"].get<int>(), 0) << "the track pays its coins";
        // The next level is measured from the stored balances, not from a running sum, so one
        // wrong payment fails in its own round only.
        coins = after.at("player_coins");
        keys = after.at("total_keys");
    }
    std::filesystem::remove_all(data);
}

TEST(RunnerRoad, AnIdOutsideTheListGoesStraightBackAndAPayingSkipAdAdvancesOne) {
    const std::string data = wm::test::FreshDataDir();
    std::string script = wm::test::SavedGameAt(kPlan, kPosition);
    // `time` is asked only to mark a row for PrefsAfterEach. The preferences are then read in the
    // relay scene, before the plan's scene is back.
    for (const int id : {22, -1, 99})
        script += "set-pref bonus_level_id int " + std::to_string(id) +
                  "\ncall GameManager StoreManager SwitchBonusScene\ntime\nwait-scene SceneSwitcher 5\nscene\n" + Prefs() +
                  "wait-scene " + std::to_string(kPlanScene) + " 15\n";
    // Id 5 opens BonusLevel_6, where the run is started and then skipped through the panel's Yes.
    // Here `time` comes after the wait for the relay, so the row holds what the skip stored.
    script += "set-pref bonus_level_id int 5\ncall GameManager StoreManager SwitchBonusScene\nwait-scene BonusLevel_6 15\n"
              "wait 4\ntap RunnerCanvas/TapToPlay\nframes 2\ntap RunnerCanvas/Skip\nframes 2\ntap RunnerCanvas/SkipPanel/Yes\nwait-scene SceneSwitcher 15\ntime\n" +
              Prefs();
    const auto run = wm::test::RunGame(script, "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto prefs = PrefsAfterEach(run, "time");
    ASSERT_EQ(prefs.size(), 4u);
    // The three ids outside the list stay as they were set, while the skip moves 5 on to 6.
    const int expectedIds[] = {22, -1, 99, 6};
    for (size_t i = 0; i < prefs.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(prefs[i].at("bonus_level_id"), expectedIds[i]);
        EXPECT_EQ(prefs[i].at("Scene_no"), kPlanScene);
        EXPECT_EQ(prefs[i].at("cpKey"), kPlan);
        EXPECT_EQ(prefs[i].at("cp_level_key"), kPosition);
    }
    std::filesystem::remove_all(data);
}

// The first bonus level's diamonds stand in the middle lane; the wall before its finish leaves
// a gap at the right. Run straight, she loses one of them there; the bot drags her through.
TEST(RunnerRoad, TheBotSteersThroughTheGapOfTheWallThatKnocksADiamondOffARunnerWhoDoesNot) {
    const std::string data = wm::test::FreshDataDir();
    // Sets the id back to 0 on both entries, so the second visit opens the same level whatever the
    // first one stored.
    const std::string enter = "set-pref bonus_level_id int 0\ncall GameManager StoreManager SwitchBonusScene\n"
                              "wait-scene BonusLevel_1 15\n";
    // Plays one level twice in one game: first with no steering for ten seconds, then with the
    // bot. The first stack is read before NextLevel leaves the scene.
    const std::string script = wm::test::SavedGameAt(kPlan, kPosition) + enter +
                               "wait 4\ntap RunnerCanvas/TapToPlay\nwait 10\npref CurrentstackAmount\n"
                               "call RunnerCanvas/Level RunnerGame.LevelManager NextLevel\n"
                               "wait-scene " + std::to_string(kPlanScene) + " 15\n" + enter +
                               "bot\npref CurrentstackAmount\n";
    const auto run = wm::test::RunGame(script, "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    // The script asks for just two preferences, so the first entry is the straight run and the
    // second the bot's.
    std::vector<int> stacks;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == "pref") stacks.push_back(Int(a));
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0], 2) << "three diamonds in the middle lane, one lost at the wall";
    EXPECT_GE(stacks[1], 3) << "the bot kept every diamond it took";
    EXPECT_EQ(wm::test::LastAnswer(run, "bot")["completed"], true);
    std::filesystem::remove_all(data);
}

// The field `field` of the component `type` in a "dump" answer.
nlohmann::json Field(const nlohmann::json& dump, const std::string& type, const std::string& field) {
    // Takes the first component of that type. With none the result is a JSON null, on which the
    // callers' get<float>() throws, so a missing component fails the test instead of passing as 0.
    for (const auto& c : dump["components"])
        if (c["type"] == type) return c["fields"][field];
    return nullptr;
}

// The third bonus level's jump pad lies in the middle lane: running straight, she is thrown
// up over it with her steering off, and lands back on the road.
TEST(RunnerRoad, AJumpPadThrowsTheRunnerUpAndSteeringRestsUntilSheIsDown) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = wm::test::RunGame(wm::test::SavedGameAt(kPlan, kPosition) +
                                           "set-pref bonus_level_id int 2\ncall GameManager StoreManager SwitchBonusScene\n"
                                           "wait-scene BonusLevel_3 15\nwait 4\ntap RunnerCanvas/TapToPlay\n"
                                           "wait 3\ndump Runner\nwait 2\ndump Runner\nwait 1\ndump Runner\n",
                                       "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto dumps = wm::test::AnswersTo(run, "dump");
    ASSERT_EQ(dumps.size(), 3u);
    struct Row {
        const char* when;
        bool up;
        float multiplier;
    };
    // The dumps come about 3, 5 and 6 game seconds after the tap. In the last one she is down
    // again but the multiplier is still 0, so steering does not return at the moment she lands.
    const Row rows[] = {{"before the pad", false, 6}, {"over the pad", true, 0}, {"landed, before the 2.5 s are up", false, 0}};
    for (size_t i = 0; i < 3; ++i) {
        const float y = Field(dumps[i], "Transform", "localPosition")[1].get<float>();
        EXPECT_EQ(y > 1, rows[i].up) << rows[i].when << ": " << y;
        EXPECT_GT(y, -0.05f) << rows[i].when << ": on the road or above it";
        EXPECT_EQ(Field(dumps[i], "DragTranslate", "multiplier").get<float>(), rows[i].multiplier) << rows[i].when;
    }
    std::filesystem::remove_all(data);
}

// Starts from 40 coins and expects 140, the bot's reported 100 added once.
TEST(RunnerRoad, TheBotPlaysAMiniGameSceneThroughItsShellAndAnswersWithItsPay) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = wm::test::RunGame(wm::test::SavedGameAt(kPlan, kPosition) +
                                           "set-pref player_coins int 40\n"
                                           "call GameManager StoreManager SwitchSceneS MiniGameStub\n"
                                           "wait-scene MiniGameStub 10\nbot\nscene\npref player_coins\n",
                                       "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto bot = wm::test::LastAnswer(run, "bot");
    // Compares the whole answer, so an extra or missing field fails too.
    EXPECT_EQ(bot, (nlohmann::json{{"cmd", "bot"}, {"ok", true}, {"completed", true}, {"minigame", 0}, {"coins", 100}}));
    // The script does not wait between `bot` and `scene`, so the relay must already be the active
    // scene when the bot answers.
    EXPECT_EQ(wm::test::LastAnswer(run, "scene")["active"]["name"], "SceneSwitcher");
    EXPECT_EQ(Int(wm::test::LastAnswer(run, "pref")), 140);
    std::filesystem::remove_all(data);
}

}  // namespace
