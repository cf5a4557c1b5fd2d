#pragma once
// Runs the real game binary windowed: on the display there is, else inside a virtual one
// (xvfb-run), bounded in time so that a stuck window cannot hang the suite.

#include <optional>
#include <string>

namespace wm::test {

struct WindowedRun {
    int exitCode = -1;
    std::string stdoutText;
    std::string stderrText;
};

// Why windowed runs cannot happen here, or nothing when they can.
std::optional<std::string> NoDisplayReason();

// `args` are the game's flags.
WindowedRun RunWindowed(const std::string& args);
// The binary started without the game's own flags, on a machine with no display at all.
WindowedRun RunWithoutDisplay(const std::string& args);

}  // namespace wm::test
