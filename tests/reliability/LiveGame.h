#pragma once
// The real game binary headless, driven one command at a time through its standard input,
// so that a test can act between two answers: change the data folder, or kill the game.

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wm::test {

class LiveGame {
public:
    // `withoutOverride`: started without the right to ignore file permissions, so that a
    // read-only folder is read-only even to a root user.
    LiveGame(const std::string& dataDir, const std::vector<std::string>& flags, bool withoutOverride = false);
    ~LiveGame();
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    // Sends one command and waits for its answer; null when the game has ended.
    nlohmann::json Ask(const std::string& command);
    // The same, failing the test (with `where` and the game's errors) unless the answer is ok.
    nlohmann::json AskOk(const std::string& command, const std::string& where);
    // Each line of `script` in turn, each answer ok.
    void AskEach(const std::string& script, const std::string& where);
    // Sends commands without waiting for their answers.
    void Send(const std::string& commands);
    // The next answer; null at the end of the output.
    nlohmann::json Next();
    // Kills the game at once; true when the kill, not an exit, ended it.
    bool KillNow();
    // Closes the input and waits for the exit; the exit status, or -1 when killed by a signal.
    int Finish();
    std::string stderrText() const;

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
    bool reaped_ = false;
    std::string stderrPath_;
};

}  // namespace wm::test
