#include "app/AppOptions.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

namespace wm {

namespace fs = std::filesystem;

namespace {
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/wendmoor";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/wendmoor";
    return "wendmoor-data";
}

// "WxH" with two whole numbers of pixels from 1 to 16384.
bool ParseScreen(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto whole = [](const std::string& s, int& out) {
        if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos) return false;
        out = std::stoi(s);
        return out >= 1 && out <= 16384;
    };
    return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height);
}

std::string DefaultContentRoot() {
    if (const char* root = std::getenv("WENDMOOR_CONTENT"); root && *root) return root;
    return WENDMOOR_CONTENT_DIR;
}
}  // namespace

std::optional<AppOptions> CommandLine::Parse(int argc, char** argv, int& exitCode) {
    AppOptions options;
    CLI::App app{"Wendmoor: a mother's day, one chore at a time."};
    app.set_version_flag("--version", std::string("wendmoor ") + WENDMOOR_VERSION);
    app.add_flag("--headless", options.headless, "No window: a fixed frame step, driven by a script");
    app.add_option("--data", options.dataDir, "Data folder (default $XDG_DATA_HOME/wendmoor)");
    app.add_option("--seed", options.seed, "Seed of the game's random generator");
    app.add_option("--frame-ms", options.frameMs, "Frame step in milliseconds when headless")
        ->check(CLI::Range(0.1, 1000.0));
    app.add_option("--script", options.script, "Script of commands, or - for standard input");
    app.add_option("--scene", options.scene, "Start in this scene (name or build index)");
    app.add_option_function<std::string>(
           "--screen",
           [&](const std::string& text) {
               if (!ParseScreen(text, options.screenWidth, options.screenHeight))
                   throw CLI::ValidationError("--screen", "must be WxH in pixels, like 1920x1080, not '" + text + "'");
           },
           "Screen size in pixels, WxH (default 1920x1080)");
    try {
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
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    options.contentRoot = DefaultContentRoot();
    return options;
}

bool CommandLine::PrepareDataDir(AppOptions& options, std::string& error) {
    std::error_code ec;
    fs::create_directories(options.dataDir, ec);
    if (ec || !fs::is_directory(options.dataDir)) {
        error = "cannot use data folder '" + options.dataDir + "': " + (ec ? ec.message() : "not a folder");
        return false;
    }
    const fs::path probe = fs::path(options.dataDir) / ".write-test";
    {
        std::ofstream out(probe);
        if (!(out << "ok")) {
            error = "cannot write to data folder '" + options.dataDir + "'";
            return false;
        }
    }
    fs::remove(probe, ec);
    return true;
}

}  // namespace wm
