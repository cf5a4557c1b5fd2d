#pragma once
// The command line: what a phone would tell the game, as flags with defaults.

#include <optional>
#include <string>

namespace wm {

struct AppOptions {
    bool headless = false;
    std::string dataDir;
    std::string contentRoot;
    unsigned long long seed = 0;
    double frameMs = 1000.0 / 60.0;
    int screenWidth = 1920, screenHeight = 1080;  // pixels
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::optional<std::string> scene;   // a name or a build index
};

class CommandLine {
public:
    // Parses argv; on --help/--version or a bad flag it prints and sets `exitCode`.
    static std::optional<AppOptions> Parse(int argc, char** argv, int& exitCode);
    // The data folder from the flag or the XDG default; created and checked writable.
    static bool PrepareDataDir(AppOptions& options, std::string& error);
};

}  // namespace wm
