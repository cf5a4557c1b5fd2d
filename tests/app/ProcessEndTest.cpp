#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// The process ends without freeing its objects: what it wrote last must still be closed
// properly, with every answer out and the store checkpointed into its one file.
TEST(ProcessEnd, TheLastWritesAreClosedAndFlushedBeforeTheProcessGoes) {
    const std::string data = FreshDataDir();
    const auto first = RunGame("frames 2\nset-pref last_words string goodbye\n", "--scene Demo", data);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    ASSERT_EQ(first.answers.size(), 2u);
    EXPECT_EQ(first.answers[1]["value"], "goodbye");
    EXPECT_TRUE(fs::exists(data + "/prefs.db"));
    EXPECT_FALSE(fs::exists(data + "/prefs.db-wal"));
    EXPECT_FALSE(fs::exists(data + "/prefs.db-shm"));

    const auto second = RunGame("pref last_words\n", "--scene Demo", data);
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    ASSERT_EQ(second.answers.size(), 1u);
    EXPECT_EQ(second.answers[0]["value"], "goodbye");
    fs::remove_all(data);
}

}  // namespace
}  // namespace wm::test
