// The data folder read-only: turned so while the game runs, the game plays on, says clearly
// that it cannot save, and what was saved before reads back whole; read-only at start, the
// game stops with a one-line error and changes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "reliability/DataFolder.h"
#include "reliability/LiveGame.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

void SetWritable(const std::string& dir, bool writable) {
    const auto perms = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const auto how = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(dir, perms, how);
    for (const auto& e : fs::recursive_directory_iterator(dir)) fs::permissions(e.path(), perms, how);
}

std::string Contents(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

const char* kRoad[] = {"frames 1", "select \"Canvas/AgeCheckPanel/Day\" \"1\"", "select \"Canvas/AgeCheckPanel/Month\" \"1\"",
                       "select \"Canvas/AgeCheckPanel/Year\" \"1996\"", "tap \"OK\"", "wait-scene Home 5"};

class ReadOnlyData : public ::testing::Test {
protected:
    void SetUp() override { data = FreshDataDir(); }
    void TearDown() override {
        SetWritable(data, true);
        EXPECT_TRUE(DataFolder::Strangers(data).empty()) << nlohmann::json(DataFolder::Strangers(data));
        fs::remove_all(data);
        fs::remove(data + ".stderr");
    }
    std::string data;
};

TEST_F(ReadOnlyData, TurnedReadOnlyWhilePlayingTheGamePlaysOnAndLosesNothingSaved) {
    json left;
    {
        LiveGame game(data, {"--date", "2026-06-01T09:00", "--frame-ms", "50"}, true);
        for (const char* line : kRoad) ASSERT_EQ(game.Ask(line).value("ok", false), true) << line;
        ASSERT_EQ(game.Ask("set-pref coins int 50")["value"], 50);
        SetWritable(data, false);

        for (const char* line : {"set-pref coins int 60", "wait 5.2", "tap Play", "wait-scene House 10", "monkey 60 4",
                                 "app-pause", "app-resume"}) {
            const json answer = game.Ask(line);
            ASSERT_EQ(answer.value("ok", false), true) << line << ": " << answer.dump() << game.stderrText();
        }
        left = game.Ask("prefs")["prefs"];
        game.Send("quit");
        EXPECT_EQ(game.Finish(), 0) << game.stderrText();
        // Each file the game could not write is named once, as a warning.
        const std::string err = game.stderrText();
        for (const char* warning : {"warning: analytics: cannot append to " , "warning: notifications: cannot write "}) {
            const size_t at = err.find(warning);
            EXPECT_NE(at, std::string::npos) << warning << "\n" << err;
            EXPECT_EQ(err.find(warning, at + 1), std::string::npos) << "said once: " << warning;
        }
    }
    EXPECT_EQ(left["coins"], 60);
    SetWritable(data, true);
    const auto after = RunGame("prefs\n", "", data);
    ASSERT_EQ(after.exitCode, 0) << after.stderrText;
    // The open database kept saving; the away reminder's count is the one value the quit moves on.
    json read = after.answers.at(0)["prefs"];
    read.erase("genralNotificationsCount");
    left.erase("genralNotificationsCount");
    EXPECT_EQ(read, left) << "every value reads back, none damaged";
}

TEST_F(ReadOnlyData, ReadOnlyAtTheStartStopsWithAClearErrorAndChangesNothing) {
    ASSERT_EQ(RunGame("frames 1\nset-pref coins int 50\n", "", data).exitCode, 0);
    const std::string before = Contents(fs::path(data) / "prefs.db");
    SetWritable(data, false);
    LiveGame game(data, {}, true);
    game.Send("set-pref coins int 70");
    EXPECT_EQ(game.Finish(), 2);
    EXPECT_EQ(game.stderrText(), "wendmoor: cannot write to data folder '" + data + "'\n");
    EXPECT_EQ(Contents(fs::path(data) / "prefs.db"), before);
}

}  // namespace
}  // namespace wm::test
