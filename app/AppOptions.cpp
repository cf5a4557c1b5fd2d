/*
 * Turns the program's arguments into one settled AppOptions, makes the data folder ready for use,
 * and passes the device and ad settings on to the engine's platform classes. CLI11 checks each
 * restricted value while parsing, so later conversions can rely on its form. Parsing comes first,
 * since the other two steps read the options it returns: the folder step needs the resolved data
 * path, and the platform step needs a date and screen size that were already checked.
 */
#include "app/AppOptions.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/net/Reachability.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/BannerNetworkSdk.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/resources/ContentRoot.h"

namespace wm {

namespace fs = std::filesystem;

namespace {
// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/x the result is
// /x/wendmoor; with neither variable, the relative name puts the folder under the current
// directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/wendmoor";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/wendmoor";
    return "wendmoor-data";
}

// Without a home there is nowhere sensible to keep things: nothing is kept.
std::string DefaultCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/wendmoor";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/wendmoor";
    return "";
}

// "WxH" with two whole numbers of pixels from 1 to 16384.
bool ParseScreen(const std::string& text, int& width, int& height) {
    // Splits at the first x, so "1080x2340" gives "1080" and "2340", while "10x20x30" fails
    // because its second part still holds an x.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto whole = [](const std::string& s, int& out) {
        // Signs, spaces and empty parts are refused here, and the limit of five characters keeps
        // std::stoi from overflowing and throwing.
        if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos) return false;
        out = std::stoi(s);
        return out >= 1 && out <= 16384;
    };
    return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height);
}

// A CLI11 validator returns an empty string to accept and the error text to refuse. The parsed
// size is dropped here; Parse reads the text again once all flags are in.
const CLI::Validator kScreen(
    [](std::string& text) {
        int w = 0, h = 0;
        return ParseScreen(text, w, h) ? std::string()
                                        : "must be WIDTHxHEIGHT in whole pixels from 1 to 16384 each, like 1080x2340";
    },
    "WxH");

// Nothing (one level) or a whole number of levels from 1 to 10000.
const CLI::Validator kBotLevels(
    [](std::string& text) {
        // A bare --bot arrives as an empty value and must pass, as Parse later turns it into one
        // level.
        if (text.empty()) return std::string();
        // Must be tested before std::stoi, which throws on text without digits or on numbers too
        // large. "99999" gets past this test and then fails the range.
        const bool digits = text.size() <= 5 && text.find_first_not_of("0123456789") == std::string::npos;
        return digits && std::stoi(text) >= 1 && std::stoi(text) <= 10000 ? std::string()
                                                                         : "must be a whole number of levels from 1 to 10000";
    },
    "N");

const CLI::Validator kDate(
    [](std::string& text) {
        return Device::ParseDate(text) ? std::string() : "must be a real date from 1970-01-01 on, YYYY-MM-DD or YYYY-MM-DDTHH:MM";
    },
    "DATE");
}  // namespace

// Returns nothing when the program should stop, and only then sets exitCode. Fields are bound to
// flags by reference, so a flag that is not given leaves the default from AppOptions in place.
std::optional<AppOptions> CommandLine::Parse(int argc, char** argv, int& exitCode) {
    AppOptions options;
    CLI::App app{"Wendmoor: a mother's day, one chore at a time."};
    app.set_version_flag("--version", std::string("wendmoor ") + WENDMOOR_VERSION);
    app.add_flag("--headless", options.headless, "No window: a fixed frame step, driven by a script");
    app.add_option("--data", options.dataDir, "Data folder (default $XDG_DATA_HOME/wendmoor)");
    app.add_option("--cache", options.cacheDir,
                   "Folder for what is kept across starts (default $XDG_CACHE_HOME/wendmoor; empty: none)");
    app.add_option("--seed", options.seed, "Seed of the game's random generator");
    app.add_option("--frame-ms", options.frameMs, "Frame step in milliseconds when headless or scripted")
        ->check(CLI::Range(0.1, 1000.0));
    app.add_option("--script", options.script, "Script of commands, or - for standard input");
    app.add_option("--scene", options.scene, "Start in this scene (name or build index)");

    // Screen and window sizes stay as text during parsing because one flag fills two fields; they
    // are split after the checks. The starting text must itself be a valid size, since its later
    // conversion is not tested.
    std::string screen = "1080x2340";
    app.add_option("--memory-mb", options.memoryMb, "Device memory in MB (default 4096)")->check(CLI::Range(1, 1 << 20));
    app.add_option("--screen", screen, "Screen and camera size in pixels (default 1080x2340)")->check(kScreen);
    app.add_option("--date", options.date, "Today's local date and time (default the real clock)")->check(kDate);
    app.add_option("--deeplink", options.deeplink, "The link the application was launched with");
    app.add_option("--notification-data", options.notificationData,
                   "Data of the notification that opened the application");
    app.add_flag("--offline", options.offline, "The device reports no network");
    app.add_option("--probe-url", options.probeUrl, "Address the reachability probe GETs (default none: the device answers)");
    app.add_flag("--muted", options.muted, "The device's mute switch is on");
    // One value may carry several ids: "a.b,c.d" becomes two entries.
    app.add_option("--installed-apps", options.installedApps, "Package ids of applications installed on the device")
        ->delimiter(',');
    app.add_option("--ads", options.ads, "How the ad networks answer loads")
        ->check(CLI::IsMember({"fill", "nofill", "slow"}));
    app.add_option("--ad-load-s", options.adLoadSeconds, "Seconds an ad load takes (default 0.5)")
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--ad-seconds", options.adSeconds, "Seconds a full-screen ad stays up (default 2)")
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--ad-failure-rate", options.adFailureRate, "Share of ad shows that fail to display, 0 to 1")
        ->check(CLI::Range(0.0, 1.0));
    std::string window = "1280x720";
    app.add_option("--window", window, "Window size in pixels (default 1280x720)")->check(kScreen);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the desktop");
    app.add_flag("--labels", options.labels, "Show names above objects");
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the window after --after seconds and exit");
    app.add_option("--after", options.screenshotAfter, "Seconds of play before the screenshot (default 1)")
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--bench-frames", options.benchFrames, "Draw this many frames without vsync, print the rate, exit")
        ->check(CLI::Range(1, 1000000));
    std::string botLevels;
    // The value is optional, so the count tells whether the flag was given and the text tells how
    // many levels.
    CLI::Option* bot = app.add_option("--bot", botLevels, "The autoplayer plays N levels (default 1), pressing Next between them")
                           ->expected(0, 1)
                           ->check(kBotLevels);
    app.add_option("--bot-seconds", options.botSeconds, "Game seconds the autoplayer may take per level (default 300)")
        ->check(CLI::Range(1.0, 86400.0));
    try {
        // Help and version requests also derive from ParseError in CLI11, so their handlers must
        // stand before the general one, or asking for help would be reported as a bad flag with
        // code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::cerr << "wendmoor: " << e.what() << " (see --help)\n";
        exitCode = 2;
        return std::nullopt;
    }
    // The window's flags mean nothing without it: refuse them rather than ignore them.
    for (const char* flag : {"--window", "--fullscreen", "--labels", "--screenshot", "--after", "--bench-frames"})
        if (options.headless && app.count(flag) > 0) {
            std::cerr << "wendmoor: " << flag << " is for the window; it does not apply with --headless (see --help)\n";
            exitCode = 2;
            return std::nullopt;
        }
    // Without the flag, bot stays unset. "--bot" gives 1 and "--bot 5" gives 5; the validator has
    // already ruled out text that std::stoi would throw on.
    if (bot->count() > 0) options.bot = botLevels.empty() ? 1 : std::stoi(botLevels);
    ParseScreen(screen, options.screenWidth, options.screenHeight);
    ParseScreen(window, options.windowWidth, options.windowHeight);
    // An empty data path means the default, whether or not the flag was given. The cache folder is
    // tested for presence instead, because an empty string there is a real choice: keep nothing.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (!options.cacheDir) options.cacheDir = DefaultCacheDir();
    std::string error;
    const auto executable = ContentRoot::Executable(argc > 0 ? argv[0] : nullptr);
    // Looked up last, so --help, --version and flag errors are answered even when no content
    // folder can be found.
    auto content =
        ContentRoot::Find(std::getenv(ContentRoot::kEnvironment), executable, WENDMOOR_CONTENT_DIR, error);
    if (!content) {
        std::cerr << "wendmoor: " << error << "\n";
        exitCode = 2;
        return std::nullopt;
    }
    options.contentRoot = *content;
    return options;
}

// A folder that already exists is fine. On failure, error holds a message ready to show, and
// nothing has been swept.
bool CommandLine::PrepareDataDir(AppOptions& options, std::string& error) {
    std::error_code ec;
    fs::create_directories(options.dataDir, ec);
    if (ec || !fs::is_directory(options.dataDir)) {
        error = "cannot use data folder '" + options.dataDir + "': " + (ec ? ec.message() : "not a folder");
        return false;
    }
    // Actually writing a file shows whether the folder takes writes, which its mere existence does
    // not.
    const fs::path probe = fs::path(options.dataDir) / ".write-test";
    {
        std::ofstream out(probe);
        if (!(out << "ok")) {
            error = "cannot write to data folder '" + options.dataDir + "'";
            return false;
        }
    }
    // The result is ignored: a probe file that stays behind does not make the folder unusable.
    fs::remove(probe, ec);
    RemoveHalfWrittenFiles(options.dataDir);
    return true;
}

// A file written beside its final name and renamed over it is left half written by a kill.
// Only the folders the game writes such files in are swept: the data folder may be any folder.
void CommandLine::RemoveHalfWrittenFiles(const std::string& dataDir) {
    // Each folder is read without descending into subfolders. If house_ads does not exist, opening
    // it sets ec and its loop simply does not run.
    for (const fs::path folder : {fs::path(dataDir), fs::path(dataDir) / "house_ads"}) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& path = it->path();
            // Kept apart from ec, which ends the loop: a file that cannot be examined or deleted
            // must not stop the sweep of the rest.
            std::error_code removed;
            if (it->is_regular_file(removed) && (path.extension() == ".tmp" || path.extension() == ".part"))
                fs::remove(path, removed);
        }
    }
}

// Expects options that came through Parse, since values are handed on without being checked again.
void CommandLine::ApplyPlatform(const AppOptions& o) {
    Device::SetSystemMemorySize(o.memoryMb);
    Device::SetScreenSize(o.screenWidth, o.screenHeight);
    // With no date given, the device's date is left untouched. The text is read by the same parser
    // that validated the flag.
    if (o.date) Device::SetDate(Device::ParseDate(*o.date));
    Device::SetLaunchUrl(o.deeplink);
    Device::SetMuted(o.muted);
    Device::SetInstalledApps(o.installedApps);
    if (o.notificationData) LocalNotifications::SetOpenedWith(*o.notificationData);
    Reachability::SetDeviceOnline(!o.offline);
    Reachability::SetProbeUrl(o.probeUrl);
    const AdFill fill = ParseAdFill(o.ads).value_or(AdFill::Fill);
    // A reference, so the assignments below change the SDK's own settings.
    AdSettings& ads = AdMediationSdk::settings();
    ads.fill = fill;
    ads.loadSeconds = o.adLoadSeconds;
    ads.adSeconds = o.adSeconds;
    ads.displayFailureRate = o.adFailureRate;
    // Banners share the fill mode and load time with the other ads; the display time and failure
    // rate go only to the mediation SDK.
    BannerNetworkSdk::settings().fill = fill;
    BannerNetworkSdk::settings().loadSeconds = o.adLoadSeconds;
}

}  // namespace wm
