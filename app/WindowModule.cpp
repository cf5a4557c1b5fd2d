/*
 * Finds the window module from the binary's own path, opens it and passes the options to its entry
 * function, whose result is returned.
 */
#include "app/WindowModule.h"

#include <iostream>

#include "engine/core/SharedLibrary.h"
#include "engine/resources/ContentRoot.h"

namespace wm {

namespace fs = std::filesystem;

fs::path WindowModule::Find(const fs::path& executable) {
    const fs::path beside = executable.parent_path() / kFile;
    // For /usr/bin/wendmoor this folds to /usr/lib/wendmoor/libwendmoor_window.so.
    const fs::path installed = (executable.parent_path() / kInstalled / kFile).lexically_normal();
    std::error_code ec;
    // With neither file there, the path beside the binary is still returned; `ec` keeps a failed
    // check from throwing.
    return !fs::exists(beside, ec) && fs::exists(installed, ec) ? installed : beside;
}

int WindowModule::Run(const AppOptions& options) {
    using Entry = int (*)(const AppOptions&);
    // Opened once and never closed: the window's libraries leave threads and exit handlers.
    static SharedLibrary module(Find(ContentRoot::Executable(nullptr)).c_str());
    Entry run = nullptr;
    module.Bind(run, kEntry);
    if (!module.loaded()) {
        std::cerr << "wendmoor: no window: " << module.error() << "\n";
        return 2;
    }
    return run(options);
}

}  // namespace wm
