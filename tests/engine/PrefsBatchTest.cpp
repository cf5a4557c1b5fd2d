/*
 * Checks that a batch of saved values is written as a whole or not at all, both in memory and in
 * the SQLite file behind it. The usual path is to save earlier values one by one, fill a batch
 * that replaces them, commit it, and compare before and after Reopen, which shows what really
 * reached the file. Failures are provoked from outside the store, by SQL triggers or by a second
 * connection holding the write lock.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/SavePackage.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

using PrefsBatchWrite = PrefsFixture;

// The values a batch would replace, saved one by one beforehand.
void SaveEarlierValues() {
    // These keys are the ones FillBatch overwrites, and each value differs from the batch's, so a
    // partly applied batch shows up.
    PlayerPrefs::SetInt("player_coins", 300);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "before");
    SavePackage::Save("owned", std::vector<int>{1});
}

// Returns the same batch so that Commit can be chained. The key chapter_shoping is set last and
// has no earlier value: after a failed commit it must be absent, not merely unchanged.
PrefsBatch& FillBatch(PrefsBatch& batch) {
    return batch.SetInt("player_coins", 0)
        .SetFloat("volume", 0.25f)
        .SetString("name", "after")
        .SaveList("owned", std::vector<int>{1, 2})
        .SetInt("chapter_shoping", 1);
}

void ExpectEarlierValues(const std::string& what) {
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins"), 300) << what;
    // Exact comparison works because 0.5 and 0.25 have exact binary forms.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f) << what;
    EXPECT_EQ(PlayerPrefs::GetString("name"), "before") << what;
    std::vector<int> owned;
    EXPECT_TRUE(SavePackage::Load("owned", owned)) << what;
    EXPECT_EQ(owned, std::vector<int>{1}) << what;
    EXPECT_FALSE(PlayerPrefs::HasKey("chapter_shoping")) << what;
}

TEST_F(PrefsBatchWrite, ACommittedBatchHoldsEveryValueAtOnceAndAfterReopening) {
    SaveEarlierValues();
    PrefsBatch batch;
    ASSERT_TRUE(FillBatch(batch).Commit());
    // The first pass reads what the commit left in memory; the Reopen at its end makes the second
    // pass read what the file holds.
    for (const char* when : {"in memory", "after reopening"}) {
        // The committed value is 0, so the default of -1 tells a stored zero from a missing key.
        EXPECT_EQ(PlayerPrefs::GetInt("player_coins", -1), 0) << when;
        EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f) << when;
        EXPECT_EQ(PlayerPrefs::GetString("name"), "after") << when;
        EXPECT_EQ(PlayerPrefs::GetInt("chapter_shoping"), 1) << when;
        std::vector<int> owned;
        EXPECT_TRUE(SavePackage::Load("owned", owned)) << when;
        EXPECT_EQ(owned, (std::vector<int>{1, 2})) << when;
        Reopen();
    }
}

// A write that fails part-way, in either table, leaves every earlier value in memory and in
// the file; so does a float that cannot be stored, before anything is written.
TEST_F(PrefsBatchWrite, AFailingPartLeavesEveryEarlierValue) {
    struct Case {
        const char* what;
        const char* trigger;  // SQL run behind the store's back; null for none
        bool badFloat;
    };
    const Case cases[] = {
        {"the last preference fails",
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'chapter_shoping' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         false},
        {"the record list fails",
         "CREATE TRIGGER refuse BEFORE INSERT ON records BEGIN SELECT RAISE(ABORT, 'refused'); END;", false},
        {"a float that is not finite", nullptr, true},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        SavePackage::DeleteKey("owned");
        // A trigger belongs to the file and outlives Reopen. It has to go before the earlier
        // values are saved, or the one on records would refuse that save as well.
        RawSql("DROP TRIGGER IF EXISTS refuse;");
        SaveEarlierValues();
        // Set after the earlier values are in place, for the same reason: it should hit the batch
        // and not the preparation.
        if (c.trigger) RawSql(c.trigger);
        PrefsBatch batch;
        FillBatch(batch);
        // Added behind five valid values, which must be held back along with it.
        if (c.badFloat) batch.SetFloat("speed", std::numeric_limits<float>::infinity());
        EXPECT_FALSE(batch.Commit()) << c.what;
        ExpectEarlierValues(std::string(c.what) + ", in memory");
        Reopen();
        ExpectEarlierValues(std::string(c.what) + ", after reopening");
        EXPECT_FALSE(PlayerPrefs::HasKey("speed")) << c.what;
    }
    RawSql("DROP TRIGGER IF EXISTS refuse;");
    // The file takes writes again once the fault is gone.
    PrefsBatch batch;
    EXPECT_TRUE(batch.SetInt("player_coins", 7).Commit());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins"), 7);
}

TEST_F(PrefsBatchWrite, AFileAnotherProcessIsWritingRefusesTheBatchWhole) {
    SaveEarlierValues();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. A second
    // connection is enough to play the other process, since the lock is held per connection.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    PrefsBatch batch;
    EXPECT_FALSE(FillBatch(batch).Commit());
    // The lock is given up before the values are compared, so the checks and the Reopen run on a
    // free file.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ExpectEarlierValues("in memory");
    Reopen();
    ExpectEarlierValues("after reopening");
}

TEST_F(PrefsBatchWrite, WithoutAnOpenFileTheBatchLivesInMemory) {
    // Leaves the store without an open file. Commit still reports success, and the values can be
    // read back from memory.
    PrefsStorage::Reset();
    PrefsBatch batch;
    EXPECT_TRUE(FillBatch(batch).Commit());
    EXPECT_EQ(PlayerPrefs::GetInt("chapter_shoping"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "after");
}

}  // namespace
}  // namespace wm::test
