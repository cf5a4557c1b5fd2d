/*
 * Turns a resource path into a file path in two stages: the text is checked first, then the
 * location with links followed. It does not require the file to exist, so callers must test for
 * that themselves.
 */
#include "engine/resources/ResourcePath.h"

#include "engine/core/Application.h"

namespace wm {

namespace fs = std::filesystem;

fs::path ResourcePath::Root() { return fs::path(Application::contentRoot()) / "assets" / "resources"; }

std::optional<fs::path> ResourcePath::Resolve(std::string_view path, std::string_view extension, std::string& error) {
    if (path.empty() || path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
        error = "not a resource path";
        return std::nullopt;
    }
    const fs::path relative(path);
    // On Windows a path such as C:crib has a root name without being absolute, hence the separate
    // tests.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        error = "an absolute path leaves the resource root";
        return std::nullopt;
    }
    for (const fs::path& part : relative)
        if (part == "..") {
            error = "'..' leaves the resource root";
            return std::nullopt;
        }
    fs::path file = Root() / relative;
    // Appended rather than replaced: v1.2 with .png becomes v1.2.png, not v1.png.
    file += std::string(extension);
    // Links inside the folder may not point out of it either.
    std::error_code ec;
    // The weak form accepts paths whose last parts do not exist, so a missing file still gets a
    // result.
    const fs::path realRoot = fs::weakly_canonical(Root(), ec);
    const fs::path realFile = fs::weakly_canonical(file, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // Compared part by part, so a sibling folder like resources_old yields a leading .. and is
    // refused, where a text prefix would match.
    const auto rel = realFile.lexically_relative(realRoot);
    if (rel.empty() || *rel.begin() == "..") {
        error = "it leads out of the resource root";
        return std::nullopt;
    }
    return file;
}

}  // namespace wm
