#pragma once
// A clean world with the preferences database opened on a fresh temporary folder, and
// the log captured.

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStorage.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {

class PrefsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = FreshDataDir();
        previousDataPath_ = Application::persistentDataPath();
        previousContentRoot_ = Application::contentRoot();
        Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
        Reopen();
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Application::SetPaths(previousDataPath_, previousContentRoot_);
        EngineFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    // Closes the file and reads it again, as a new run of the game would.
    void Reopen() {
        PrefsStorage::Reset();
        std::string error;
        ASSERT_TRUE(PrefsStorage::Open(dir, error)) << error;
    }
    std::string dbPath() const { return PrefsStorage::FilePath(dir); }
    // Runs SQL on the file directly, behind the store's back.
    void RawSql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        const std::string why = message ? message : "";
        sqlite3_free(message);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << why;
    }
    std::vector<std::string> damagedFiles() const {
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                found.push_back(e.path().filename().string());
        return found;
    }

    // The game's files (saves, caches, logs) go to the fresh folder too, until the test ends.
    void KeepFilesInDataDir() const { Application::SetPaths(dir, Application::contentRoot()); }

    std::string dir;
    std::vector<std::string> log;

private:
    std::string previousDataPath_, previousContentRoot_;
};

}  // namespace wm::test
