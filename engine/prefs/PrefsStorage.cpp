/*
 * Mirrors the preferences and record lists of one database in memory, where every lookup is
 * answered. Each put or erase tries the database first and then updates the memory map whether or
 * not the write went through. A refused change goes into a pending map holding the latest wanted
 * state per key, and from then on new changes queue there too until RetryPending drains the maps,
 * from the frame hook or ahead of a batch. Everything sits in one State shared by the static
 * methods, so Open has to come before any change that should reach the file.
 */
#include "engine/prefs/PrefsStorage.h"

#include <optional>

#include "engine/core/FrameHooks.h"
#include "engine/time/Time.h"

namespace wm {

namespace {

// A change the file refused: the value to write, or nothing for a deletion.
template <class Value>
using Pending = std::map<std::string, std::optional<Value>, std::less<>>;

// The pending maps hold one entry per key, so a later change to a waiting key replaces the earlier
// one and only the last is written.
struct State {
    PrefsDatabase db;
    std::map<std::string, PrefValue, std::less<>> prefs;
    std::map<std::string, std::string, std::less<>> records;
    Pending<PrefValue> pendingPrefs;
    Pending<std::string> pendingRecords;
    bool deleteAllPending = false;
    // Set once a refusal has been announced and cleared when nothing waits, so a run of failures
    // raises the event a single time.
    bool told = false;
    double lastRetry = 0;  // unscaled game time
};

// Built on first use, so it is ready even when another file's static initialiser calls in.
State& S() {
    static State state;
    return state;
}

Event<>& Refused() {
    static Event<> event;
    return event;
}

// Files the change as waiting when the file refused it, and says so once.
template <class Value>
void Settle(bool written, Pending<Value>& pending, std::string_view key, std::optional<Value> value) {
    if (written) return;
    pending.insert_or_assign(std::string(key), std::move(value));
    if (S().told) return;
    S().told = true;
    Refused().Raise();
}

bool WritePendingPref(const std::string& key, const std::optional<PrefValue>& value) {
    return value ? S().db.WritePref(key, *value) : S().db.DeletePref(key);
}

bool WritePendingRecord(const std::string& key, const std::optional<std::string>& json) {
    return json ? S().db.WriteRecord(key, *json) : S().db.DeleteRecord(key);
}

// Each entry is dropped as soon as it is written, and the first failure stops the pass. With a, b
// and c waiting and b refused, a is gone and the next pass starts at b.
template <class Value, class Write>
bool Flush(Pending<Value>& pending, Write write) {
    for (auto it = pending.begin(); it != pending.end();) {
        if (!write(it->first, it->second)) return false;
        it = pending.erase(it);
    }
    return true;
}

}  // namespace

std::string PrefsStorage::FilePath(const std::string& folder) { return folder + "/prefs.db"; }

bool PrefsStorage::Open(const std::string& folder, std::string& error) {
    // Forgets the previous database's values and waiting changes first, so that they can't be
    // written into the new file.
    Reset();
    if (!S().db.Open(FilePath(folder), error)) return false;
    S().prefs = S().db.ReadPrefs();
    S().records = S().db.ReadRecords();
    return true;
}

// Leaves the values in memory, unlike Reset; later changes then reach memory only.
void PrefsStorage::Close() { S().db.Close(); }
bool PrefsStorage::isOpen() { return S().db.isOpen(); }

const std::map<std::string, PrefValue, std::less<>>& PrefsStorage::prefs() { return S().prefs; }

// The pointer aims into the map: it outlives changes to other keys, but not the erasing of this
// one or a Reset.
const PrefValue* PrefsStorage::FindPref(std::string_view key) {
    auto it = S().prefs.find(key);
    return it == S().prefs.end() ? nullptr : &it->second;
}

// A failed write is logged by the database; the running game keeps the value either way, and
// the write waits for the next retry. While changes wait, a new one joins them rather than
// going first, so that the file never holds a newer value overwritten by an older one.
void PrefsStorage::PutPref(std::string_view key, PrefValue value) {
    // hasPending is tested first, so nothing is written while older changes wait. The value is
    // copied here because the next line moves it.
    if (isOpen()) Settle<PrefValue>(!hasPending() && S().db.WritePref(key, value), S().pendingPrefs, key, value);
    S().prefs.insert_or_assign(std::string(key), std::move(value));
}

void PrefsStorage::ErasePref(std::string_view key) {
    if (isOpen()) Settle<PrefValue>(!hasPending() && S().db.DeletePref(key), S().pendingPrefs, key, std::nullopt);
    // Erased through the iterator, since find accepts a string_view without building a string.
    if (auto it = S().prefs.find(key); it != S().prefs.end()) S().prefs.erase(it);
}

void PrefsStorage::EraseAllPrefs() {
    if (isOpen()) {
        // Waiting preference changes are older than this deletion and would be wiped by it;
        // waiting records are unaffected and stay.
        S().pendingPrefs.clear();
        S().deleteAllPending = true;
        RetryPending();
    }
    S().prefs.clear();
}

const std::map<std::string, std::string, std::less<>>& PrefsStorage::records() { return S().records; }

const std::string* PrefsStorage::FindRecord(std::string_view key) {
    auto it = S().records.find(key);
    return it == S().records.end() ? nullptr : &it->second;
}

void PrefsStorage::PutRecord(std::string_view key, std::string json) {
    if (isOpen()) Settle<std::string>(!hasPending() && S().db.WriteRecord(key, json), S().pendingRecords, key, json);
    S().records.insert_or_assign(std::string(key), std::move(json));
}

void PrefsStorage::EraseRecord(std::string_view key) {
    if (isOpen()) Settle<std::string>(!hasPending() && S().db.DeleteRecord(key), S().pendingRecords, key, std::nullopt);
    if (auto it = S().records.find(key); it != S().records.end()) S().records.erase(it);
}

bool PrefsStorage::RetryPending() {
    if (!isOpen() || !hasPending()) return true;
    // The deletion goes first because the waiting preferences were set after it; in the other
    // order it would wipe them.
    if (S().deleteAllPending && !S().db.DeleteAllPrefs()) return false;
    // Cleared before the flush: if that stops halfway, the next retry must not delete the rows
    // already written.
    S().deleteAllPending = false;
    if (!Flush(S().pendingPrefs, WritePendingPref) || !Flush(S().pendingRecords, WritePendingRecord)) return false;
    S().told = false;
    return true;
}

bool PrefsStorage::hasPending() {
    return S().deleteAllPending || !S().pendingPrefs.empty() || !S().pendingRecords.empty();
}

Event<>& PrefsStorage::writeRefused() { return Refused(); }

void PrefsStorage::Install() {
    FrameHooks::Add(FramePhase::EndOfFrame, [] {
        constexpr double kEvery = 2;
        const double now = Time::unscaledTimeExact();
        // The wait is measured from the last attempt, successful or not, so a file that keeps
        // refusing is tried at most once per interval.
        if (!hasPending() || now - S().lastRetry < kEvery) return;
        S().lastRetry = now;
        RetryPending();
    });
}

bool PrefsStorage::PutBatch(const std::vector<std::pair<std::string, PrefValue>>& prefs,
                            const std::vector<std::pair<std::string, std::string>>& records) {
    // Older waiting changes must land before the batch, or a later retry would overwrite its newer
    // values. With no open database the batch goes straight to memory.
    if (isOpen() && !(RetryPending() && S().db.WriteBatch(prefs, records))) return false;
    for (const auto& [key, value] : prefs) S().prefs.insert_or_assign(key, value);
    for (const auto& [key, json] : records) S().records.insert_or_assign(key, json);
    return true;
}

void PrefsStorage::Reset() {
    S().db.Close();
    S().prefs.clear();
    S().records.clear();
    S().pendingPrefs.clear();
    S().pendingRecords.clear();
    S().deleteAllPending = false;
    S().told = false;
    S().lastRetry = 0;
}

}  // namespace wm
