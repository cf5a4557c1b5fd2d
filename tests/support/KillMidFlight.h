#pragma once
// A kill in the middle of a wallet's icon flight: `start` runs in a child process on the data
// folder and returns the icons it set flying; ten frames later the child is killed with
// SIGKILL, and the parent opens the folder again as the next start of the game does.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "core/IconFlight.h"
#include "engine/prefs/PrefsStorage.h"
#include "engine/runtime/Runtime.h"

namespace wm::test {

using FlightStart = std::function<IconFlight&()>;

// In the child: tells the parent whether icons are in the air, then runs until killed.
[[noreturn]] inline void FlyUntilKilled(const std::string& dir, int ready,
                                        const FlightStart& start) {
    std::string error;
    if (!PrefsStorage::Open(dir, error)) _exit(2);
    IconFlight& icons = start();
    for (int i = 0; i < 10; ++i) Runtime::Frame(1.0f / 60);
    const char flying = icons.AllIdle() ? 'n' : 'y';
    if (write(ready, &flying, 1) != 1) _exit(3);
    for (;;) Runtime::Frame(1.0f / 60);
}

inline void KillMidFlight(const std::string& dir, const FlightStart& start) {
    PrefsStorage::Reset();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        FlyUntilKilled(dir, fds[1], start);
    }
    close(fds[1]);
    char flying = 0;
    const bool told = read(fds[0], &flying, 1) == 1;
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(told) << "the child ended before its flight";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(flying, 'y') << "the icons had landed before the kill";
    std::string error;
    ASSERT_TRUE(PrefsStorage::Open(dir, error)) << error;
}

}  // namespace wm::test
