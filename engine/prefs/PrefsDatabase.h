#pragma once
// The SQLite file under the preferences and the save package: one row per key in each of
// two tables, every write its own transaction (or one for a batch), a write-ahead journal. A file that cannot
// be read as such a database is moved aside to a dated name and a new one is made, holding every
// row of the old one that still reads.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wm {

class PrefsDatabase {
public:
    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens (or makes) the file; false with `error` when not even a new one can be made.
    bool Open(const std::string& path, std::string& error);
    void Close();
    bool isOpen() const { return db_ != nullptr; }

    // Everything stored. A preference whose row is damaged (a type that does not match its
    // value) is left out, as if absent, and stays in the file until that key is written.
    std::map<std::string, PrefValue, std::less<>> ReadPrefs();
    std::map<std::string, std::string, std::less<>> ReadRecords();

    // Each returns once the write is committed; false (and a logged line) when it failed.
    bool WritePref(std::string_view key, const PrefValue& value);
    bool DeletePref(std::string_view key);
    bool DeleteAllPrefs();
    bool WriteRecord(std::string_view key, std::string_view json);
    bool DeleteRecord(std::string_view key);
    // Every preference and record list in one transaction: all committed, or (false, logged)
    // none of them.
    bool WriteBatch(const std::vector<std::pair<std::string, PrefValue>>& prefs,
                    const std::vector<std::pair<std::string, std::string>>& records);

    // The settings every connection to the file uses (the benchmarks share them).
    static constexpr const char* kSettings = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";

private:
    bool TryOpen(const std::string& path, std::string& why);
    bool Exec(const char* sql, std::string& why);
    bool Step(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    bool BindPref(std::string_view key, const PrefValue& value);
    std::string MoveAside(const std::string& path);
    void KeepReadableRows(const std::string& damaged);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* putPref_ = nullptr;
    sqlite3_stmt* deletePref_ = nullptr;
    sqlite3_stmt* deleteAllPrefs_ = nullptr;
    sqlite3_stmt* putRecord_ = nullptr;
    sqlite3_stmt* deleteRecord_ = nullptr;
};

}  // namespace wm
