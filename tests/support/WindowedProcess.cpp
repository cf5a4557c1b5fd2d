#include "support/WindowedProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/GameProcess.h"

namespace wm::test {

namespace fs = std::filesystem;

namespace {
const std::string kTimeLimit = "timeout -k 5 60 ";
// The system's OpenGL driver and D-Bus keep allocations until exit and are unloaded before
// a sanitizer build's leak check runs, so their frames cannot be suppressed by name: the
// windowed child is checked for memory errors but not for leaks.
const std::string kNoLeakCheck = "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ";

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

std::string ReadAll(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}
}  // namespace

std::optional<std::string> NoDisplayReason() {
    if (HasDisplay() || HasXvfb()) return std::nullopt;
    return "neither a display (DISPLAY) nor xvfb-run (package xvfb) is available";
}

namespace {

WindowedRun Run(const std::string& prefix, const std::string& args) {
    const std::string dir = FreshDataDir();
    const std::string outPath = dir + "/stdout.txt", errPath = dir + "/stderr.txt";
    const std::string command = kNoLeakCheck + kTimeLimit + prefix + WENDMOOR_BINARY + " --data '" + dir + "/data' " + args + " >'" +
                                outPath + "' 2>'" + errPath + "'";
    WindowedRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.stdoutText = ReadAll(outPath);
    run.stderrText = ReadAll(errPath);
    fs::remove_all(dir);
    return run;
}

}  // namespace

namespace {
// A virtual display that never came up (two runs raced for one number, or the server was
// slow under load), or one whose clean-up failed and so hid the game's exit code, is the
// harness's failure, not the game's: such a run is tried again.
bool VirtualDisplayFailed(const WindowedRun& run) {
    auto says = [&](const char* text) { return run.stderrText.find(text) != std::string::npos; };
    return (run.exitCode == 1 && says("Xvfb failed to start")) || (run.exitCode == 3 && says("Without a display")) ||
           (run.exitCode == 5 && says("problem while cleaning up temporary directory"));
}
}  // namespace

WindowedRun RunWindowed(const std::string& args) {
    if (HasDisplay()) return Run("", args);
    WindowedRun run;
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Tests run side by side: each looks for a free display number from its own start.
        const std::string first = std::to_string(100 + (getpid() * 7 + attempt * 97) % 800);
        run = Run("xvfb-run -a -n " + first + " -s '-screen 0 1280x720x24' ", args);
        if (!VirtualDisplayFailed(run)) break;
    }
    return run;
}

WindowedRun RunWithoutDisplay(const std::string& args) {
    return Run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ", args);
}

}  // namespace wm::test
