/*
 * Checks the preference, record and time commands from outside, by running the game as a separate
 * process with a short script and reading its JSON answers. Tests that need stored data pass their
 * own folder to RunGame, either to two runs in a row or after writing prefs.db there by hand, and
 * remove it at the end. Answers are indexed by the position of their line in the script.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/PrefsDatabase.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

TEST(PrefsScript, SetReadAndDeletePreferencesThatLastAcrossRuns) {
    const std::string data = FreshDataDir();
    // The string value is the rest of the line. In greeting the quotes sit inside the text and
    // stay, while in quoted they enclose the whole value, so they are dropped and the blanks
    // within are kept. Deleting gone twice shows that a missing key is no error, just existed
    // false.
    const auto first = RunGame(
        "set-pref player_coins int 340\n"
        "set-pref volume float 0.5\n"
        "set-pref greeting string Good morning, \"Jack\"!\n"
        "set-pref quoted string \"  two  blanks  \"\n"
        "set-pref gone int 1\n"
        "delete-pref gone\n"
        "delete-pref gone\n"
        "pref player_coins\n"
        "pref nothing\n",
        "--scene Demo", data);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    ASSERT_EQ(first.answers.size(), 9u);
    EXPECT_EQ(first.answers[0], nlohmann::json::parse(R"({"cmd":"set-pref","ok":true,"key":"player_coins","value":340})"));
    EXPECT_EQ(first.answers[2]["value"], "Good morning, \"Jack\"!");
    EXPECT_EQ(first.answers[3]["value"], "  two  blanks  ");
    EXPECT_EQ(first.answers[5]["existed"], true);
    EXPECT_EQ(first.answers[6]["existed"], false);
    EXPECT_EQ(first.answers[7]["value"], 340);
    EXPECT_TRUE(first.answers[8]["value"].is_null());

    const auto second = RunGame("prefs\n", "--scene Demo", data);
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    // Compares the complete set, so the deleted key must be absent too. 0.5 has an exact binary
    // form, so volume can be compared for equality.
    EXPECT_EQ(second.answers[0]["prefs"], nlohmann::json::parse(R"({"greeting":"Good morning, \"Jack\"!",
        "player_coins":340, "quoted":"  two  blanks  ", "volume":0.5})"));
    std::filesystem::remove_all(data);
}

TEST(PrefsScript, BadPrefCommandsAnswerWithAnError) {
    // The large number is past 2147483647, the top of a 32-bit int, so it must be refused and not
    // wrapped.
    const char* scripts[] = {"set-pref k bool 1\n", "set-pref k int 1.5\n", "set-pref k int 99999999999\n",
                             "set-pref k float soon\n", "set-pref k int\n", "set-pref k int 1 2\n",
                             "pref\n", "delete-pref\n", "prefs extra\n"};
    for (const char* s : scripts) {
        const auto run = RunGame(s, "--scene Demo");
        // A failed command ends in exit code 1, with its error in the answer.
        EXPECT_EQ(run.exitCode, 1) << s;
        ASSERT_EQ(run.answers.size(), 1u) << s;
        EXPECT_EQ(run.answers[0]["ok"], false) << s;
        EXPECT_TRUE(run.answers[0]["error"].is_string()) << s;
    }
}

TEST(PrefsScript, TimeReportsTheClocksAndTheFrameCount) {
    const auto run = RunGame("frames 30\ntime\n", "--scene Demo --frame-ms 20");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto& t = run.answers[1];
    EXPECT_EQ(t["frameCount"], 30);
    // 30 frames of 20 ms are 0.6 seconds. The tolerance allows for rounding when the frame times
    // are added up.
    EXPECT_NEAR(t["time"].get<double>(), 0.6, 1e-4);
    EXPECT_NEAR(t["unscaledTime"].get<double>(), 0.6, 1e-4);
    EXPECT_EQ(t["timeScale"], 1.0);
}

TEST(PrefsScript, DamagedPreferencesFileStillLetsTheGameStart) {
    const std::string data = FreshDataDir();
    // An ofstream does not create missing folders, so the folder has to exist before the file is
    // written.
    std::filesystem::create_directories(data);
    { std::ofstream(data + "/prefs.db") << "scrambled bytes, not a database"; }
    const auto run = RunGame("set-pref a int 1\npref a\n", "--scene Demo", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.answers[1]["value"], 1);
    // The damaged file is set aside under another name and the run goes on, with new values stored
    // and read as usual.
    EXPECT_NE(run.stderrText.find("moved to"), std::string::npos) << run.stderrText;
    std::filesystem::remove_all(data);
}

TEST(PrefsScript, RecordsShowTheStoredListsAndNameTheDamagedOnes) {
    const std::string data = FreshDataDir();
    std::filesystem::create_directories(data);
    {
        // The inner scope destroys the database object before the game process opens the same
        // file.
        PrefsDatabase db;
        std::string error;
        ASSERT_TRUE(db.Open(data + "/prefs.db", error)) << error;
        // One valid list, one text cut off in the middle, and one that is valid JSON but an
        // object. The last two must both count as damaged.
        db.WriteRecord("store_d", R"([{"id":1,"bought":true}])");
        db.WriteRecord("torn", R"([{"id":1,)");
        db.WriteRecord("not_a_list", R"({"id":1})");
    }
    const auto run = RunGame("records\nrecord store_d\nrecord torn\nrecord missing\n", "--scene Demo", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 4u);
    EXPECT_EQ(run.answers[0], nlohmann::json::parse(R"({"cmd":"records","ok":true,
        "records":{"not_a_list":null,"store_d":[{"id":1,"bought":true}],"torn":null},
        "damaged":["not_a_list","torn"]})"));
    EXPECT_EQ(run.answers[1]["value"], nlohmann::json::parse(R"([{"id":1,"bought":true}])"));
    EXPECT_FALSE(run.answers[1].contains("damaged"));
    EXPECT_TRUE(run.answers[2]["value"].is_null());
    EXPECT_EQ(run.answers[2]["damaged"], true);
    // A missing record and a damaged one both read as null, and only the damaged key tells them
    // apart.
    EXPECT_TRUE(run.answers[3]["value"].is_null());
    EXPECT_FALSE(run.answers[3].contains("damaged"));
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace wm::test
