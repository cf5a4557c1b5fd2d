// What the data folder may hold, and what a start sweeps away after a kill.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "reliability/DataFolder.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Writes a single byte, since Strangers judges files by name and never opens them. The unnamed
// stream is closed at the end of its statement, so the file is complete when the function returns.
void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(DataFolderCheck, NamesEveryFileTheGameHasNoBusinessLeaving) {
    const fs::path data = FreshDataDir();
    for (const char* own : {"prefs.db", "prefs.db-wal", "prefs.db-shm", "player.fun", "analytics.jsonl",
                            "notifications.json", "house_ads/0123456789abcdef.png"})
        Touch(data / own);
    EXPECT_THAT(DataFolder::Strangers(data), IsEmpty());

    // Each of these just misses a rule: the patterns must match the whole name, so an added ".tmp"
    // or ".part" is enough to fail, and a picture's name needs exactly 16 hex digits.
    for (const char* stranger : {"player.fun.tmp", "house_ads/0123456789abcdef.png.part", "house_ads/short.png",
                                 "prefs.db.damaged-20260601-090000", "stray/file"})
        Touch(data / stranger);
    // The search reports folders as well as files, so one stray file gives two entries, "stray"
    // and "stray/file".
    EXPECT_THAT(DataFolder::Strangers(data),
                UnorderedElementsAre("player.fun.tmp", "house_ads/0123456789abcdef.png.part", "house_ads/short.png",
                                     "prefs.db.damaged-20260601-090000", "stray", "stray/file"));
    // Allowing damaged files takes only the set-aside database off the list, from six names to
    // five.
    EXPECT_THAT(DataFolder::Strangers(data, true),
                UnorderedElementsAre("player.fun.tmp", "house_ads/0123456789abcdef.png.part", "house_ads/short.png",
                                     "stray", "stray/file"));
    fs::remove_all(data);
}

TEST(DataFolderCheck, AStartRemovesTheHalfWrittenFilesAKillLeft) {
    const fs::path data = FreshDataDir();
    Touch(data / "player.fun.tmp");
    Touch(data / "notifications.json.tmp");
    Touch(data / "house_ads/0123456789abcdef.png.part");
    Touch(data / "keep/mine.tmp");  // not a folder the game writes in
    const auto run = RunGame("frames 1\n", "--scene Demo", data.string());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // ElementsAre also checks the order, which holds because Strangers sorts its result.
    EXPECT_THAT(DataFolder::Strangers(data), ElementsAre("keep", "keep/mine.tmp"));
    fs::remove_all(data);
}

}  // namespace
}  // namespace wm::test
