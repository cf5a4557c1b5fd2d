// Writing preferences: 10,000 acknowledged writes through the store, against the same
// writes as bare SQLite statements with the same journal and sync settings. The writes wait
// on the disk, so their rates are on wall time, not CPU time.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsStorage.h"

namespace {

constexpr int kWrites = 10000;

std::string TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wendmoor-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "";
}

// A hundred keys written over and over, as the game rewrites its counters.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("key" + std::to_string(i));
    return keys;
}

// The writes made and the wall time of each.
void WritesDone(benchmark::State& state) {
    const double writes = static_cast<double>(state.iterations()) * kWrites;
    state.SetItemsProcessed(static_cast<int64_t>(writes));
    state.counters["seconds_per_write"] =
        benchmark::Counter(writes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PrefsWrite(benchmark::State& state) {
    const std::string folder = TempFolder();
    std::string error;
    if (!wm::PrefsStorage::Open(folder, error)) state.SkipWithError(error.c_str());
    const auto keys = Keys();
    for (auto _ : state)
        for (int i = 0; i < kWrites; ++i) wm::PlayerPrefs::SetInt(keys[i % keys.size()], i);
    WritesDone(state);
    wm::PrefsStorage::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SqliteRawWrite(benchmark::State& state) {
    const std::string folder = TempFolder();
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/raw.db").c_str(), &db);
    sqlite3_exec(db, wm::PrefsDatabase::kSettings, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &put, nullptr);
    const auto keys = Keys();
    for (auto _ : state)
        for (int i = 0; i < kWrites; ++i) {
            const std::string& key = keys[i % keys.size()];
            sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(put, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(put, 3, i);
            if (sqlite3_step(put) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(put);
        }
    WritesDone(state);
    sqlite3_finalize(put);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SqliteRawWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
