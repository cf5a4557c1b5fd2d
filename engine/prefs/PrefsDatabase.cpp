/*
 * Keeps preferences and record lists in two tables of one SQLite file. Open checks the file and
 * prepares the write statements, which live until Close. A file that cannot be used is moved aside
 * and its readable rows are copied into a new one, but a file held by another process stays in
 * place and Open fails. Single writes and batches share the same prepared statements, and Step
 * readies each one for its next use.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/core/Log.h"

namespace wm {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps a value in the form it was bound in. The
// type column says what it should be, and RowValue compares the two.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS records (key TEXT PRIMARY KEY NOT NULL, json TEXT NOT NULL);";

// These names are stored in the file and matched by RowValue; changing one would make the rows
// already saved under it read as absent.
const char* TypeName(const PrefValue& v) {
    return std::holds_alternative<int>(v) ? "int" : std::holds_alternative<float>(v) ? "float" : "string";
}

std::string Text(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    // The byte count is asked for after the text, when it refers to the UTF-8 form, and it keeps
    // any zero characters inside the string. SQL NULL gives an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

// The value of a row, or nothing when its type and its value disagree.
std::optional<PrefValue> RowValue(sqlite3_stmt* s) {
    const std::string type = Text(s, 1);
    // Read before the value is fetched, since SQLite leaves the reported type undefined once a
    // column has been converted.
    const int storage = sqlite3_column_type(s, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(s, 2);
        // A number too big for int, such as 3000000000, falls through to the empty result instead
        // of being cut down.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        const double v = sqlite3_column_double(s, 2);
        if (std::isfinite(v)) return static_cast<float>(v);
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return Text(s, 2);
    }
    return std::nullopt;
}

// Local time as eight date digits, a hyphen and six time digits, so names sort by time. Two calls
// within one second give the same text, which is why MoveAside looks for a free name.
std::string DateStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

void Bind(sqlite3_stmt* s, int index, std::string_view text) {
    // The length is passed because a string_view need not end in a zero. SQLITE_TRANSIENT makes
    // SQLite copy the text, so the caller's buffer may go away before the statement runs.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// What still reads in a damaged file, walked by rowid so that one unreadable page costs only
// the rows on it: after a failure the walk jumps ahead, twice as far each time it fails again.
class Salvage {
public:
    // Without a journal beside it the file is opened as immutable, so that reading it makes no
    // journal files either; the file set aside stays exactly as it was.
    explicit Salvage(const std::string& path) {
        std::error_code ec;
        // Committed rows may still be only in the write-ahead log. An immutable open would ignore
        // that log, so a file with one is opened as plain read-only.
        const bool journal = fs::exists(path + "-wal", ec);
        const std::string uri = "file:" + Escaped(path) + (journal ? "?mode=ro" : "?immutable=1");
        // SQLite can hand back a handle even when opening fails, so it is closed here. Walk then
        // finds no database and both lists come back empty.
        if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) Close();
    }
    ~Salvage() { Close(); }
    Salvage(const Salvage&) = delete;
    Salvage& operator=(const Salvage&) = delete;

    std::vector<std::pair<std::string, PrefValue>> Prefs() {
        std::vector<std::pair<std::string, PrefValue>> rows;
        Walk("SELECT key, type, value, rowid FROM prefs WHERE rowid > ?1 ORDER BY rowid", 3, [&](sqlite3_stmt* s) {
            if (auto value = RowValue(s)) rows.emplace_back(Text(s, 0), std::move(*value));
        });
        return rows;
    }

    std::vector<std::pair<std::string, std::string>> Records() {
        std::vector<std::pair<std::string, std::string>> rows;
        Walk("SELECT key, json, rowid FROM records WHERE rowid > ?1 ORDER BY rowid", 2,
             [&](sqlite3_stmt* s) { rows.emplace_back(Text(s, 0), Text(s, 1)); });
        return rows;
    }

private:
    // `sql` selects the rows after rowid ?1 in order, the rowid in column `rowidColumn`.
    template <class Take>
    void Walk(const char* sql, int rowidColumn, Take take) {
        sqlite3_stmt* s = nullptr;
        // If the table or the schema itself cannot be read, preparing fails and the walk yields no
        // rows. Finalizing a null statement does nothing.
        if (!db_ || sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            return;
        }
        sqlite3_int64 after = 0;
        sqlite3_int64 jump = 1;
        // Example: a failure after row 40 resumes with rowid > 41, then > 43, > 47 and > 55 if it
        // keeps failing. A row that reads sets the jump back to 1, but the failures are counted
        // over the whole walk. The jumps of 62 failures in a row add up to 2^62 - 1, which an
        // int64_t still holds.
        for (int failures = 0; failures < 62;) {
            sqlite3_bind_int64(s, 1, after);
            int rc = 0;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                // Remembered before the row is taken, so a later failure resumes behind it and no
                // row is taken twice.
                after = sqlite3_column_int64(s, rowidColumn);
                jump = 1;
                take(s);
            }
            // A statement must be reset before its parameter can be bound again for the next
            // round.
            sqlite3_reset(s);
            if (rc == SQLITE_DONE) break;
            after += jump;
            jump *= 2;
            ++failures;
        }
        sqlite3_finalize(s);
    }

    // A path as the text of a file URI: the characters that mean something there are escaped.
    static std::string Escaped(const std::string& path) {
        std::string out;
        for (const char c : path) {
            if (c == '%' || c == '?' || c == '#') {
                // Room for the percent sign, two digits and the closing zero: '#' becomes "%23".
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
                out += hex;
            } else {
                out += c;
            }
        }
        return out;
    }

    void Close() {
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

    sqlite3* db_ = nullptr;
};

}  // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

bool PrefsDatabase::Open(const std::string& path, std::string& error) {
    Close();
    std::string why;
    if (TryOpen(path, why)) return true;
    // Read while the handle is still open. The mask reduces an extended code to its primary one,
    // so every variety of "busy" is recognised below.
    const int code = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_NOMEM;
    // Also releases whatever TryOpen had prepared before it failed, and lets go of the file before
    // it may be renamed.
    Close();
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        // Another process holds it: the file is sound, so it is left where it is.
        error = "the preferences file '" + path + "' is in use: " + why;
        return false;
    }
    const std::string moved = MoveAside(path);
    if (moved.empty()) {
        error = "the preferences file '" + path + "' cannot be read (" + why + ") nor moved aside";
        return false;
    }
    Log::Error("prefs: '" + path + "' could not be read (" + why + "); moved to '" + moved + "'");
    if (TryOpen(path, why)) {
        // What can be saved is a bonus: Open succeeds with a working new file even if no row could
        // be copied.
        KeepReadableRows(moved);
        return true;
    }
    Close();
    error = "cannot make a new preferences file '" + path + "': " + why;
    return false;
}

bool PrefsDatabase::TryOpen(const std::string& path, std::string& why) {
    std::error_code ec;
    // An empty file counts as new, as SQLite itself treats one as a database without tables.
    const bool fresh = !fs::exists(path, ec) || fs::file_size(path, ec) == 0;
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    // A lock held by another connection is waited for up to two seconds before a call reports the
    // file as busy.
    sqlite3_busy_timeout(db_, 2000);
    // A new file holds nothing yet, so neither its turn to the write-ahead log nor its tables
    // need wait on the disk: the new log has no older frames that an unsynced header could
    // be taken for. Play's writes then sync as the settings say.
    if (fresh && !(Exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL;", why) && Exec(kSchema, why))) return false;
    if (!Exec(kSettings, why) || (!fresh && !Exec(kSchema, why))) return false;
    // A damaged page is found now rather than on some later read.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    const int rc = sqlite3_step(check);
    // A sound file gives the single row "ok"; otherwise the first row describes a problem and goes
    // into the message.
    const bool ok = rc == SQLITE_ROW && Text(check, 0) == "ok";
    if (!ok) why = rc == SQLITE_ROW ? "the file is damaged: " + Text(check, 0) : std::string(sqlite3_errmsg(db_));
    sqlite3_finalize(check);
    if (!ok) return false;
    // Prepared only after the schema has run, because preparing a statement for a table that does
    // not exist fails. Each key is a primary key, so INSERT OR REPLACE leaves one row for it.
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&putPref_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
        {&deletePref_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAllPrefs_, "DELETE FROM prefs"},
        {&putRecord_, "INSERT OR REPLACE INTO records (key, json) VALUES (?1, ?2)"},
        {&deleteRecord_, "DELETE FROM records WHERE key = ?1"},
    };
    // Statements prepared before a failing one stay set; Open calls Close on failure, which
    // finalizes them.
    for (const auto& s : statements)
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db_);
            return false;
        }
    return true;
}

void PrefsDatabase::Close() {
    // All statements go before the connection, since sqlite3_close refuses while any is left. The
    // pointers are set to null, so closing twice does nothing the second time.
    for (sqlite3_stmt** s : {&putPref_, &deletePref_, &deleteAllPrefs_, &putRecord_, &deleteRecord_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool PrefsDatabase::Exec(const char* sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // Copied before the next line frees SQLite's message. On success `why` is left untouched.
    why = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

std::string PrefsDatabase::MoveAside(const std::string& path) {
    std::error_code ec;
    std::string target = path + ".damaged-" + DateStamp();
    // When the name is taken, "-2", "-3" and so on are added until one is free.
    for (int n = 2; fs::exists(target, ec); ++n) target = path + ".damaged-" + DateStamp() + "-" + std::to_string(n);
    // With no file at the path nothing is moved, yet the name is returned: an empty result means
    // only that a rename failed.
    if (fs::exists(path, ec)) {
        fs::rename(path, target, ec);
        if (ec) return "";
    }
    // Its journal files belong to it, not to the new file.
    for (const char* suffix : {"-wal", "-shm"})
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    return target;
}

// Needs the new file already open, as the rows are written to it in one batch: all that were read
// are copied, or none. The damaged file stays on disk either way.
void PrefsDatabase::KeepReadableRows(const std::string& damaged) {
    Salvage salvage(damaged);
    const auto prefs = salvage.Prefs();
    const auto records = salvage.Records();
    const size_t rows = prefs.size() + records.size();
    if (rows > 0 && !WriteBatch(prefs, records)) {
        Log::Error("prefs: the readable rows of '" + damaged + "' could not be copied; starting from defaults");
        return;
    }
    Log::Warning("prefs: kept " + std::to_string(prefs.size()) + " preferences and " + std::to_string(records.size()) +
                 " record lists that still read in '" + damaged + "'");
}

std::map<std::string, PrefValue, std::less<>> PrefsDatabase::ReadPrefs() {
    std::map<std::string, PrefValue, std::less<>> values;
    if (!db_) return values;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &s, nullptr);
    // A failed prepare leaves `s` null and the map empty. Any result other than a row ends the
    // loop, so an error partway returns the rows read so far.
    while (s && sqlite3_step(s) == SQLITE_ROW) {
        std::string key = Text(s, 0);
        if (auto value = RowValue(s))
            values.emplace(std::move(key), std::move(*value));
        else
            Log::Warning("prefs: the stored value of '" + key + "' is damaged and reads as absent");
    }
    sqlite3_finalize(s);
    return values;
}

std::map<std::string, std::string, std::less<>> PrefsDatabase::ReadRecords() {
    std::map<std::string, std::string, std::less<>> records;
    if (!db_) return records;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "SELECT key, json FROM records", -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW) records.emplace(Text(s, 0), Text(s, 1));
    sqlite3_finalize(s);
    return records;
}

bool PrefsDatabase::Step(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    const int rc = sqlite3_step(statement);
    // Done after failure too, or the next bind on this shared statement would be refused. The
    // outcome is already in `rc`, and clearing the bindings lets go of the copied text.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    Log::Error("prefs: could not " + std::string(what) + " '" + std::string(key) + "': " + sqlite3_errmsg(db_));
    return false;
}

bool PrefsDatabase::BindPref(std::string_view key, const PrefValue& value) {
    Bind(putPref_, 1, key);
    // The type name is a string literal that outlives the statement, so SQLite need not copy it.
    sqlite3_bind_text(putPref_, 2, TypeName(value), -1, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value))
        sqlite3_bind_int(putPref_, 3, *i);
    else if (const float* f = std::get_if<float>(&value))
        sqlite3_bind_double(putPref_, 3, *f);
    else
        Bind(putPref_, 3, std::get<std::string>(value));
    return Step(putPref_, "save", key);
}

bool PrefsDatabase::WritePref(std::string_view key, const PrefValue& value) { return db_ && BindPref(key, value); }

bool PrefsDatabase::WriteBatch(const std::vector<std::pair<std::string, PrefValue>>& prefs,
                               const std::vector<std::pair<std::string, std::string>>& records) {
    if (!db_) return false;
    std::string why;
    // Immediate: the write lock is taken now, so a busy file fails before anything is written.
    if (!Exec("BEGIN IMMEDIATE", why)) {
        Log::Error("prefs: could not start a batch: " + why);
        return false;
    }
    bool ok = true;
    // The assignment inside the condition is meant: it stops at the first failure and keeps the
    // result, which then also skips the records below.
    for (const auto& [key, value] : prefs)
        if (!(ok = BindPref(key, value))) break;
    for (size_t i = 0; ok && i < records.size(); ++i) {
        Bind(putRecord_, 1, records[i].first);
        Bind(putRecord_, 2, records[i].second);
        ok = Step(putRecord_, "save the record list", records[i].first);
    }
    // An empty batch commits as well and returns true.
    if (ok && Exec("COMMIT", why)) return true;
    if (ok) Log::Error("prefs: could not commit a batch: " + why);
    std::string ignored;
    // Also needed after a failed commit, which can leave the transaction open and so block the
    // next BEGIN. If SQLite has already rolled back by itself this reports an error, which is
    // ignored.
    Exec("ROLLBACK", ignored);
    return false;
}

// Deleting a key that is not stored succeeds as well: the statement completes whether or not a row
// matched.
bool PrefsDatabase::DeletePref(std::string_view key) {
    if (!db_) return false;
    Bind(deletePref_, 1, key);
    return Step(deletePref_, "delete", key);
}

// Clears the preferences only; the record lists are in their own table and stay.
bool PrefsDatabase::DeleteAllPrefs() { return db_ && Step(deleteAllPrefs_, "delete", "every key"); }

// The text is stored as given, without a check that it is JSON. An existing list under the key is
// replaced as a whole.
bool PrefsDatabase::WriteRecord(std::string_view key, std::string_view json) {
    if (!db_) return false;
    Bind(putRecord_, 1, key);
    Bind(putRecord_, 2, json);
    return Step(putRecord_, "save the record list", key);
}

bool PrefsDatabase::DeleteRecord(std::string_view key) {
    if (!db_) return false;
    Bind(deleteRecord_, 1, key);
    return Step(deleteRecord_, "delete the record list", key);
}

}  // namespace wm
