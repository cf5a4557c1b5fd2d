/*
 * Chooses the content folder: the named one, then one placed relative to the executable, then the
 * built-in path. The first that is named or exists decides; if Holds rejects it, Find fails
 * instead of trying the next, so a wrong setting shows up as an error.
 */
#include "engine/resources/ContentRoot.h"

#include <fstream>

namespace wm {

namespace fs = std::filesystem;

bool ContentRoot::Holds(const fs::path& dir, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = "'" + dir.string() + "' is not a folder";
        return false;
    }
    const fs::path list = dir / "scenes" / "build.json";
    // Opening the file also tests the permission to read it.
    if (!fs::is_regular_file(list, ec) || !std::ifstream(list)) {
        error = "'" + dir.string() + "' holds no readable scenes/build.json";
        return false;
    }
    return true;
}

std::optional<std::string> ContentRoot::Find(const char* named, const fs::path& executable, const std::string& builtIn,
                                             std::string& error) {
    if (named && *named) {
        if (!Holds(named, error)) {
            error = std::string(kEnvironment) + ": " + error;
            return std::nullopt;
        }
        return std::string(named);
    }
    std::error_code ec;
    const fs::path installed = (executable.parent_path() / kInstalled).lexically_normal();
    // A missing installed folder is no error and leads on to the built-in path.
    if (!executable.empty() && fs::is_directory(installed, ec)) {
        if (!Holds(installed, error)) {
            error = "installed content " + error;
            return std::nullopt;
        }
        return installed.string();
    }
    if (!Holds(builtIn, error)) {
        error = "no game content: " + error + "; set " + kEnvironment + " to the content folder";
        return std::nullopt;
    }
    return builtIn;
}

// Asks Linux's /proc first and falls back to argv0. An empty path means neither worked, and Find
// then skips the installed folder.
fs::path ContentRoot::Executable(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::canonical("/proc/self/exe", ec);
    if (!ec) return self;
    if (!argv0 || !*argv0) return {};
    self = fs::weakly_canonical(argv0, ec);
    return ec ? fs::path() : self;
}

}  // namespace wm
