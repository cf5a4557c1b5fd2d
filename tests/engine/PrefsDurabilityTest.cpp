/*
 * Runs the game as a child process that writes preferences from a script, kills it with SIGKILL
 * after a set number of answers, then opens the same data folder in the test process and looks up
 * each answered write. Answers come back as JSON lines through a pipe from the child's standard
 * output. The child has to be reaped before the storage is opened here, so that only one process
 * has the files in use.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

using PrefsDurability = PrefsFixture;

// The game run on a script of many set-pref lines, with its answers read as they come.
class WritingGame {
public:
    WritingGame(const std::string& dataDir, const std::string& scriptPath) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl(WENDMOOR_BINARY, "wendmoor", "--headless", "--scene", "Demo", "--data", dataDir.c_str(), "--script",
                  scriptPath.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and the stdio buffers
            // copied from the test process, which exit would run and flush a second time.
            _exit(127);
        }
        // While the parent held this end open, fgets would wait for ever after the child's death
        // instead of seeing the end of the output.
        close(fds[1]);
        out_ = fdopen(fds[0], "r");
    }
    ~WritingGame() {
        if (out_) fclose(out_);
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The next answer; null at the end of the output.
    nlohmann::json Next() {
        char line[4096];
        if (!out_ || !fgets(line, sizeof line, out_)) return nullptr;
        // With exceptions off, a line that is not JSON gives a discarded value, so the is_object()
        // checks stop on it as they do on null.
        return nlohmann::json::parse(line, nullptr, false);
    }
    // Kills the game at once; true when the kill, not an exit, ended it.
    bool KillNow() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFSIGNALED(status);
    }
    bool started() const { return pid_ > 0 && out_; }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    // Keeps the destructor from signalling a process id that KillNow has already released.
    bool reaped_ = false;
};

std::string WriteScript(const std::string& folder, int lines) {
    const std::string path = folder + "/writes.script";
    std::ofstream script(path);
    for (int i = 0; i < lines; ++i) {
        if (i % 5 == 0)
            script << "set-pref text" << i << " string value " << i << " with blanks\n";
        else
            script << "set-pref n" << i << " int " << i * 7 << "\n";
    }
    return path;
}

TEST_F(PrefsDurability, EveryAcknowledgedWriteSurvivesAKillAtAnyPoint) {
    const std::string script = WriteScript(dir, 6000);
    for (int killAfter : {1, 170, 1300}) {
        const std::string data = dir + "/run" + std::to_string(killAfter);
        std::vector<nlohmann::json> acknowledged;
        {
            WritingGame game(data, script);
            ASSERT_TRUE(game.started());
            while (static_cast<int>(acknowledged.size()) < killAfter) {
                nlohmann::json answer = game.Next();
                ASSERT_TRUE(answer.is_object()) << "the game stopped after " << acknowledged.size() << " writes";
                ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
                acknowledged.push_back(answer);
            }
            ASSERT_TRUE(game.KillNow()) << "the game ended before it was killed";
            // Answers already written before the kill were acknowledged too.
            for (nlohmann::json answer = game.Next(); answer.is_object(); answer = game.Next())
                acknowledged.push_back(answer);
        }
        PrefsStorage::Reset();
        std::string error;
        ASSERT_TRUE(PrefsStorage::Open(data, error)) << error;
        EXPECT_TRUE(damagedFiles().empty());
        for (const auto& a : acknowledged) {
            const std::string key = a["key"];
            // The defaults are values the script never writes, as its ints start at 0, so a lost
            // key cannot pass for a stored one.
            if (a["value"].is_string())
                ASSERT_EQ(PlayerPrefs::GetString(key, "<absent>"), a["value"].get<std::string>()) << key;
            else
                ASSERT_EQ(PlayerPrefs::GetInt(key, -1), a["value"].get<int>()) << key;
        }
        EXPECT_GE(static_cast<int>(acknowledged.size()), killAfter);
    }
}

}  // namespace
}  // namespace wm::test
