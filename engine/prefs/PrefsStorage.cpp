#include "engine/prefs/PrefsStorage.h"

namespace wm {

namespace {

struct State {
    PrefsDatabase db;
    std::map<std::string, PrefValue, std::less<>> prefs;
    std::map<std::string, std::string, std::less<>> records;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::string PrefsStorage::FilePath(const std::string& folder) { return folder + "/prefs.db"; }

bool PrefsStorage::Open(const std::string& folder, std::string& error) {
    Reset();
    if (!S().db.Open(FilePath(folder), error)) return false;
    S().prefs = S().db.ReadPrefs();
    S().records = S().db.ReadRecords();
    return true;
}

void PrefsStorage::Close() { S().db.Close(); }
bool PrefsStorage::isOpen() { return S().db.isOpen(); }

const std::map<std::string, PrefValue, std::less<>>& PrefsStorage::prefs() { return S().prefs; }

const PrefValue* PrefsStorage::FindPref(std::string_view key) {
    auto it = S().prefs.find(key);
    return it == S().prefs.end() ? nullptr : &it->second;
}

// A failed write is logged by the database; the running game keeps the value either way.
void PrefsStorage::PutPref(std::string_view key, PrefValue value) {
    if (isOpen()) S().db.WritePref(key, value);
    S().prefs.insert_or_assign(std::string(key), std::move(value));
}

void PrefsStorage::ErasePref(std::string_view key) {
    if (isOpen()) S().db.DeletePref(key);
    if (auto it = S().prefs.find(key); it != S().prefs.end()) S().prefs.erase(it);
}

void PrefsStorage::EraseAllPrefs() {
    if (isOpen()) S().db.DeleteAllPrefs();
    S().prefs.clear();
}

const std::map<std::string, std::string, std::less<>>& PrefsStorage::records() { return S().records; }

const std::string* PrefsStorage::FindRecord(std::string_view key) {
    auto it = S().records.find(key);
    return it == S().records.end() ? nullptr : &it->second;
}

void PrefsStorage::PutRecord(std::string_view key, std::string json) {
    if (isOpen()) S().db.WriteRecord(key, json);
    S().records.insert_or_assign(std::string(key), std::move(json));
}

void PrefsStorage::EraseRecord(std::string_view key) {
    if (isOpen()) S().db.DeleteRecord(key);
    if (auto it = S().records.find(key); it != S().records.end()) S().records.erase(it);
}

bool PrefsStorage::PutBatch(const std::vector<std::pair<std::string, PrefValue>>& prefs,
                            const std::vector<std::pair<std::string, std::string>>& records) {
    if (isOpen() && !S().db.WriteBatch(prefs, records)) return false;
    for (const auto& [key, value] : prefs) S().prefs.insert_or_assign(key, value);
    for (const auto& [key, json] : records) S().records.insert_or_assign(key, json);
    return true;
}

void PrefsStorage::Reset() {
    S().db.Close();
    S().prefs.clear();
    S().records.clear();
}

}  // namespace wm
