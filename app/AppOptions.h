#pragma once
// The command line: what a phone would tell the game, as flags with defaults.

#include <optional>
#include <string>
#include <vector>

namespace wm {

struct AppOptions {
    bool headless = false;
    std::string dataDir;
    std::optional<std::string> cacheDir;  // what can be made again, kept across starts; "" keeps nothing
    std::string contentRoot;
    unsigned long long seed = 0;
    double frameMs = 1000.0 / 60.0;
    int screenWidth = 1080, screenHeight = 2340;  // pixels, portrait as on a phone
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::optional<std::string> scene;   // a name or a build index

    // Device and platform facts.
    int memoryMb = 4096;
    std::optional<std::string> date;  // YYYY-MM-DD[THH:MM]; the real clock when absent
    std::string deeplink;
    std::optional<std::string> notificationData;
    bool offline = false;
    std::string probeUrl;
    bool muted = false;
    std::vector<std::string> installedApps;
    // The ad stand-ins.
    std::string ads = "fill";
    double adLoadSeconds = 0.5;
    double adSeconds = 2;
    double adFailureRate = 0;

    // The window.
    int windowWidth = 1280, windowHeight = 720;
    bool fullscreen = false;
    bool labels = false;                    // names above objects
    std::optional<std::string> screenshot;  // a PNG written after `screenshotAfter` seconds, then exit
    double screenshotAfter = 1;
    std::optional<int> benchFrames;         // frames drawn as fast as possible, then the rate
    // The autoplayer: levels to play (after the script, when headless), and each one's limit.
    std::optional<int> bot;
    double botSeconds = 300;
};

class CommandLine {
public:
    // Parses argv; on --help/--version or a bad flag it prints and sets `exitCode`.
    static std::optional<AppOptions> Parse(int argc, char** argv, int& exitCode);
    // The data folder from the flag or the XDG default; created and checked writable.
    // The half-written files a kill left are removed.
    static bool PrepareDataDir(AppOptions& options, std::string& error);
    // Hands the device facts and stand-in settings to the engine's platform module.
    static void ApplyPlatform(const AppOptions& options);

private:
    static void RemoveHalfWrittenFiles(const std::string& dataDir);
};

}  // namespace wm
