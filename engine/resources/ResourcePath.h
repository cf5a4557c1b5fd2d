#pragma once
// Where a resource path ("Store/Sprites/crib", no extension) lives on disk: under
// assets/resources/ of the content root. A path that would leave that folder (absolute,
// "..", a link pointing out) is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wm {

class ResourcePath {
public:
    static std::filesystem::path Root();
    // The file for `path` with `extension` (".png"); empty with `error` when refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view extension,
                                                        std::string& error);
    // Forgets where the root really is (tests move roots and links about).
    static void Reset();
};

}  // namespace wm
