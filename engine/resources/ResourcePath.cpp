#include "engine/resources/ResourcePath.h"

#include "engine/core/Application.h"

namespace wm {

namespace fs = std::filesystem;

namespace {

// The root as given and where it really is, resolved once: each resolve of it is a system
// call per folder on the way.
struct RealRoot {
    fs::path root;
    fs::path real;
};

RealRoot& Known() {
    static RealRoot known;
    return known;
}

const fs::path* RealOf(const fs::path& root, std::error_code& ec) {
    RealRoot& known = Known();
    if (known.real.empty() || known.root != root) {
        fs::path real = fs::weakly_canonical(root, ec);
        if (ec) return nullptr;
        known = {root, std::move(real)};
    }
    return &known.real;
}

// Whether any part of `relative` below `root` is a link; a part that is not there ends the
// walk, as nothing under it can be one.
bool HasLink(const fs::path& root, const fs::path& relative) {
    fs::path at = root;
    for (const fs::path& part : relative) {
        at /= part;
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(at, ec);
        if (fs::is_symlink(status)) return true;
        if (ec || !fs::exists(status)) return false;
    }
    return false;
}

}  // namespace

fs::path ResourcePath::Root() { return fs::path(Application::contentRoot()) / "assets" / "resources"; }

std::optional<fs::path> ResourcePath::Resolve(std::string_view path, std::string_view extension, std::string& error) {
    if (path.empty() || path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
        error = "not a resource path";
        return std::nullopt;
    }
    fs::path relative(path);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        error = "an absolute path leaves the resource root";
        return std::nullopt;
    }
    for (const fs::path& part : relative)
        if (part == "..") {
            error = "'..' leaves the resource root";
            return std::nullopt;
        }
    relative += std::string(extension);
    const fs::path root = Root();
    fs::path file = root / relative;
    // Links inside the folder may not point out of it either.
    std::error_code ec;
    const fs::path* realRoot = RealOf(root, ec);
    if (!realRoot) {
        error = ec.message();
        return std::nullopt;
    }
    if (!HasLink(root, relative)) return file;
    const fs::path realFile = fs::weakly_canonical(file, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    const auto rel = realFile.lexically_relative(*realRoot);
    if (rel.empty() || *rel.begin() == "..") {
        error = "it leads out of the resource root";
        return std::nullopt;
    }
    return file;
}

void ResourcePath::Reset() { Known() = {}; }

}  // namespace wm
