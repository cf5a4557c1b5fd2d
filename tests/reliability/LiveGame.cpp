/*
 * Runs the game as a child process with a pipe on its standard input and another on its output,
 * while its errors go to a file beside the data folder. Commands go out as lines and answers come
 * back as one line of JSON each, so a test must read answers in the order it sent the commands.
 * KillNow and Finish both reap the child, and reaped_ keeps it from being waited for twice.
 */
#include "reliability/LiveGame.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace wm::test {

LiveGame::LiveGame(const std::string& dataDir, const std::vector<std::string>& flags, bool withoutOverride)
    : stderrPath_(dataDir + ".stderr") {
    int toGame[2], fromGame[2];
    if (pipe(toGame) != 0 || pipe(fromGame) != 0) return;
    std::vector<std::string> args;
    if (withoutOverride && geteuid() == 0)
        args = {"setpriv", "--bounding-set=-dac_override,-dac_read_search", WENDMOOR_BINARY};
    else
        args = {WENDMOOR_BINARY};
    for (const char* a : {"--headless", "--script", "-", "--data"}) args.push_back(a);
    args.push_back(dataDir);
    args.insert(args.end(), flags.begin(), flags.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toGame[0], STDIN_FILENO);
        dup2(fromGame[1], STDOUT_FILENO);
        const int err = open(stderrPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, STDERR_FILENO);
        // A copy of toGame[1] left open here would keep the game from seeing the end of its input
        // when in_ is closed.
        for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1], err}) close(fd);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(toGame[0]);
    // While this end stayed open here, Next would never reach the end of the output.
    close(fromGame[1]);
    in_ = fdopen(toGame[1], "w");
    out_ = fdopen(fromGame[0], "r");
}

LiveGame::~LiveGame() {
    if (in_) fclose(in_);
    if (out_) fclose(out_);
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::remove(stderrPath_.c_str());
}

void LiveGame::Send(const std::string& commands) {
    if (!in_) return;
    fputs(commands.c_str(), in_);
    if (!commands.empty() && commands.back() != '\n') fputc('\n', in_);
    fflush(in_);
}

nlohmann::json LiveGame::Next() {
    std::string line;
    char buffer[65536];
    while (out_ && fgets(buffer, sizeof buffer, out_)) {
        // A line longer than the buffer arrives in pieces: 100000 bytes come as 65535, then 34465.
        // Text that is not JSON gives a discarded value, not null.
        line += buffer;
        if (line.back() == '\n') return nlohmann::json::parse(line, nullptr, false);
    }
    return nullptr;
}

nlohmann::json LiveGame::Ask(const std::string& command) {
    Send(command);
    return Next();
}

nlohmann::json LiveGame::AskOk(const std::string& command, const std::string& where) {
    const nlohmann::json answer = Ask(command);
    EXPECT_EQ(answer.value("ok", false), true) << where << ": " << command << " -> " << answer.dump() << "\n"
                                               << stderrText();
    return answer;
}

void LiveGame::AskEach(const std::string& script, const std::string& where) {
    size_t from = 0;
    for (size_t end; (end = script.find('\n', from)) != std::string::npos; from = end + 1)
        AskOk(script.substr(from, end - from), where);
}

bool LiveGame::KillNow() {
    if (pid_ <= 0 || reaped_) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    // A game that had already exited keeps its own status, so the result is false.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int LiveGame::Finish() {
    if (in_) fclose(in_);
    in_ = nullptr;
    // Unread answers are drained first, since a game blocked on a full pipe would never exit.
    while (!Next().is_null()) {
    }
    if (pid_ <= 0 || reaped_) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string LiveGame::stderrText() const {
    std::stringstream text;
    text << std::ifstream(stderrPath_).rdbuf();
    return text.str();
}

}  // namespace wm::test
