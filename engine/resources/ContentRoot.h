#pragma once
// Where the game's content (scenes/, assets/) lives: the folder the environment names,
// else share/wendmoor beside an installed binary's bin folder, else the source tree the
// binary was built from.

#include <filesystem>
#include <optional>
#include <string>

namespace wm {

class ContentRoot {
public:
    static constexpr const char* kEnvironment = "WENDMOOR_CONTENT";
    // Beside the binary's folder: <prefix>/bin/wendmoor reads <prefix>/share/wendmoor.
    static constexpr const char* kInstalled = "../share/wendmoor";

    // `named` is the environment's folder (null or empty when unset); a named or installed
    // folder that holds no content is an error, never a silent fall-back.
    static std::optional<std::string> Find(const char* named, const std::filesystem::path& executable,
                                           const std::string& builtIn, std::string& error);
    // Whether `dir` holds readable content: its scenes/build.json.
    static bool Holds(const std::filesystem::path& dir, std::string& error);
    // The running binary, links followed; `argv0` serves where the system cannot tell.
    static std::filesystem::path Executable(const char* argv0);
};

}  // namespace wm
