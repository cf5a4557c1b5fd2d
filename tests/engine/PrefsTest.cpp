/*
 * Stores values through PlayerPrefs and IntArrayPrefs, reopens the database, and checks what comes
 * back, so that an expectation after Reopen speaks for the file and not for memory. The damage
 * tests close the store first, alter the file directly or through RawSql, then reopen it. A bad
 * row costs only its own key, whereas an unreadable file is set aside, listed by damagedFiles, and
 * replaced by one holding the rows that could be saved. The captured log must contain exactly the
 * expected number of messages.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/prefs/IntArrayPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

using Prefs = PrefsFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST_F(Prefs, ValuesSurviveReopeningAndDefaultsStandInForAbsentKeys) {
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins", 40), 40);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.22f), 0.22f);
    EXPECT_EQ(PlayerPrefs::GetString("name", "none"), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey("player_coins"));

    PlayerPrefs::SetInt("player_coins", 340);
    // The smallest int, written as a subtraction because 2147483648 does not fit in an int
    // literal.
    PlayerPrefs::SetInt("cpKey", -2147483647 - 1);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Mum's \"day\"\nline two");
    PlayerPrefs::SetString("empty", "");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins"), 340);
    EXPECT_EQ(PlayerPrefs::GetInt("cpKey"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mum's \"day\"\nline two");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // An empty string is a stored value, so the default "x" is not used.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
}

// A key holds one value of one type. Setting a string over the int replaces it, so after reopening
// the int reads as absent instead of returning the old 5.
TEST_F(Prefs, AKeyOfAnotherTypeReadsAsAbsentAndASetReplacesTheType) {
    PlayerPrefs::SetInt("k", 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    PlayerPrefs::SetString("k", "five");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "five");
}

TEST_F(Prefs, DeleteKeyAndDeleteAllAreWrittenThrough) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist does nothing and leaves the other keys alone.
    PlayerPrefs::DeleteKey("never there");
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(Prefs, FloatsThatAreNotFiniteAreRefusedKeepingTheOldValue) {
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("f", std::numeric_limits<float>::infinity());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
    // One message for each refused value, the NaN and the infinity.
    EXPECT_THAT(log, SizeIs(2));
}

TEST_F(Prefs, IntArraysRoundTripAsADocumentedStringUnderOneKey) {
    IntArrayPrefs::SetIntArray("levels_coins", {40, 0, 120});
    Reopen();
    EXPECT_THAT(IntArrayPrefs::GetIntArray("levels_coins"), ElementsAre(40, 0, 120));
    // The array is kept as ordinary string text, so it shares its key with PlayerPrefs and can be
    // read there.
    EXPECT_EQ(PlayerPrefs::GetString("levels_coins"), "[40,0,120]");
    IntArrayPrefs::SetIntArray("none", {});
    EXPECT_THAT(IntArrayPrefs::GetIntArray("none", 7, 3), IsEmpty());  // stored empty, not absent
    // The last two arguments are the default element and how many of them to return: here 66
    // zeros.
    EXPECT_THAT(IntArrayPrefs::GetIntArray("absent", 0, 66), SizeIs(66));
}

TEST_F(Prefs, IntArrayThatDoesNotParseReadsAsTheDefault) {
    // Each text fails as a whole, and no leading elements are kept: "[1," gives the default, not
    // 1. The number in "[99999999999]" is too large for an int.
    const char* bad[] = {"hello", "[1,\"2\"]", "[1.5]", "{\"a\":1}", "[99999999999]", "[1,"};
    for (const char* text : bad) {
        PlayerPrefs::SetString("arr", text);
        EXPECT_THAT(IntArrayPrefs::GetIntArray("arr", 9, 2), ElementsAre(9, 9)) << text;
    }
    // A key holding an int instead of a string also counts as having no array.
    PlayerPrefs::SetInt("arr", 4);
    EXPECT_THAT(IntArrayPrefs::GetIntArray("arr", 1, 1), ElementsAre(1));
}

TEST_F(Prefs, DamagedRowsReadAsAbsentWithoutTouchingOtherKeys) {
    PlayerPrefs::SetInt("good", 5);
    // The rows are added by separate SQL while the store is closed, and are judged when Reopen
    // loads them.
    PrefsStorage::Close();
    // Each row breaks a different rule: text under an int, no value under a float, bytes under a
    // string, a number beyond 32 bits, and a type name the store does not know.
    RawSql("INSERT INTO prefs VALUES ('text in int', 'int', 'abc');"
           "INSERT INTO prefs VALUES ('null float', 'float', NULL);"
           "INSERT INTO prefs VALUES ('blob string', 'string', x'00ff');"
           "INSERT INTO prefs VALUES ('too big', 'int', 9000000000);"
           "INSERT INTO prefs VALUES ('odd type', 'colour', 1);");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    for (const char* key : {"text in int", "null float", "blob string", "too big", "odd type"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_THAT(log, SizeIs(5));
    EXPECT_THAT(damagedFiles(), IsEmpty());  // the file itself is sound

    PlayerPrefs::SetInt("text in int", 3);  // writing the key again repairs it
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("text in int"), 3);
}

// Damages a closed database file in one of a few ways.
void Damage(const std::string& path, const std::string& how) {
    if (how == "garbage") {
        // Truncating first means nothing of the old database is left behind the new text.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "this is not a database at all, " << std::string(5000, 'x');
    } else if (how == "truncated") {
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    } else if (how == "scribbled") {
        // Opening for both input and output keeps the existing bytes; output alone would empty the
        // file.
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4096);  // the header of the second page: its kind and cell count
        f << std::string(12, '\x5a');
    }
}

// The rows of a damaged file that still read are kept; the file itself is set aside as it was.
TEST_F(Prefs, UnreadableDatabaseIsMovedAsideKeepingTheRowsThatStillRead) {
    // Nothing reads in these three (a file shorter than its header says is refused whole); a
    // damaged leaf is the next test's.
    for (const std::string how : {"garbage", "truncated", "scribbled"}) {
        // Each kind of damage starts with an empty folder and log, since the counts below are
        // exact.
        Runtime::ResetAll();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        log.clear();
        Reopen();
        // 400 rows of this length fill several pages, so there is a second page to scribble on and
        // something to lose by halving the file.
        for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
        PrefsStorage::Close();
        // A log left beside the database could put sound pages back over the damage at the next
        // opening.
        std::filesystem::remove(dbPath() + "-wal");
        Damage(dbPath(), how);
        // Remembers the damaged bytes, to be compared with the file that is set aside.
        std::stringstream before;
        before << std::ifstream(dbPath(), std::ios::binary).rdbuf();

        Reopen();
        ASSERT_THAT(damagedFiles(), SizeIs(1)) << how;
        // The first message names the file that was set aside; the second counts what was saved
        // from it.
        ASSERT_THAT(log, SizeIs(2)) << how;
        EXPECT_THAT(log[0], HasSubstr("could not be read")) << how;
        EXPECT_THAT(log[0], HasSubstr(damagedFiles()[0])) << how;
        EXPECT_FALSE(PlayerPrefs::HasKey("key0")) << how;
        EXPECT_THAT(log[1], HasSubstr("kept 0 preferences and 0 record lists")) << how;
        std::stringstream kept;
        kept << std::ifstream(dir + "/" + damagedFiles()[0], std::ios::binary).rdbuf();
        EXPECT_EQ(kept.str(), before.str()) << how << ": the damaged file is kept as it was";

        // The replacement must be usable and sound: a second reopening finds the value and sets no
        // further file aside.
        PlayerPrefs::SetInt("fresh", 1);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1) << how;
        EXPECT_THAT(damagedFiles(), SizeIs(1)) << how;
    }
}

// Damaged pages in the middle of the table lose only the rows on them.
TEST_F(Prefs, DamagedLeafPagesLoseOnlyTheirOwnRows) {
    for (int i = 0; i < 2000; ++i) PlayerPrefs::SetString("key" + std::to_string(i), "value " + std::to_string(i));
    PrefsStorage::PutRecord("store_d", "[1,2,3]");
    PrefsStorage::Close();
    // Moves everything from the write-ahead log into the main file, so that its size covers all
    // pages and the damage lands on the rows themselves.
    RawSql("PRAGMA wal_checkpoint(TRUNCATE);");
    std::filesystem::remove(dbPath() + "-wal");
    const auto pages = std::filesystem::file_size(dbPath()) / 4096;
    {
        // The stream lives in its own block, so it is flushed and closed before Reopen reads the
        // file.
        std::fstream f(dbPath(), std::ios::binary | std::ios::in | std::ios::out);
        // With 41 pages, for example, pages / 2 is 20 and writing starts at byte 81920, covering
        // the 21st to the 24th page.
        f.seekp(static_cast<std::streamoff>(pages / 2) * 4096);  // leaves near the middle, of the table and its index
        f << std::string(4 * 4096, '\x5a');
    }
    Reopen();
    ASSERT_THAT(damagedFiles(), SizeIs(1));
    int kept = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "key" + std::to_string(i);
        // Lost rows are allowed, but a row that is present must hold its own value exactly.
        if (!PlayerPrefs::HasKey(key)) continue;
        ++kept;
        EXPECT_EQ(PlayerPrefs::GetString(key), "value " + std::to_string(i));
    }
    ASSERT_NE(PrefsStorage::FindRecord("store_d"), nullptr);
    EXPECT_EQ(*PrefsStorage::FindRecord("store_d"), "[1,2,3]");
    ASSERT_THAT(log, SizeIs(2));
    // The number reported must equal the number of keys that can really be read.
    EXPECT_THAT(log[1], HasSubstr("kept " + std::to_string(kept) + " preferences"));
    // 2000 rows less the 800 that may be lost leaves 1200.
    EXPECT_GT(kept, 1200);  // four pages hold no more than 800 such rows
    EXPECT_LT(kept, 2000);
}

// However the file starts (absent, empty, or written in the older rollback-journal mode), it
// is read and written through the write-ahead log and loses none of its rows.
TEST_F(Prefs, EveryStartingFileEndsInTheWriteAheadLogWithItsRows) {
    const struct {
        const char* name;
        const char* sql;  // run on the file before it is opened; null: no file at all
        bool hasRow;
    } cases[] = {
        {"absent", nullptr, false},
        {"empty", "", false},
        {"rollback journal",
         "PRAGMA journal_mode=DELETE; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
         "INSERT INTO prefs VALUES ('old', 'int', 7);",
         true},
    };
    for (const auto& c : cases) {
        // The log and shared-memory files go together with the database, because leftovers from
        // the previous case belong to a different file.
        PrefsStorage::Close();
        std::filesystem::remove(dbPath());
        std::filesystem::remove(dbPath() + "-wal");
        std::filesystem::remove(dbPath() + "-shm");
        if (c.sql) RawSql(c.sql);
        Reopen();
        // The default of -1 tells a missing row from the stored 7.
        EXPECT_EQ(PlayerPrefs::GetInt("old", -1), c.hasRow ? 7 : -1) << c.name;
        PlayerPrefs::SetInt("new", 3);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("new"), 3) << c.name;
        EXPECT_TRUE(std::filesystem::exists(dbPath() + "-wal")) << c.name << ": the log stands beside the open file";
    }
}

TEST_F(Prefs, DatabaseOfTheWrongShapeIsMovedAside) {
    PrefsStorage::Close();
    std::filesystem::remove(dbPath());
    // SQLite can read this file without trouble; it is set aside because the table lacks the
    // expected columns.
    RawSql("CREATE TABLE prefs (only_one_column TEXT); INSERT INTO prefs VALUES ('x');");
    Reopen();
    EXPECT_THAT(damagedFiles(), SizeIs(1));
    PlayerPrefs::SetInt("k", 2);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
}

TEST_F(Prefs, WithoutAnOpenFileValuesLiveInMemory) {
    // With no file open, a set still works and can be read back, but opening a file afterwards
    // drops the value instead of writing it there.
    PrefsStorage::Reset();
    PlayerPrefs::SetInt("k", 9);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 9);
    Reopen();  // the file never saw it
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

}  // namespace
}  // namespace wm::test
