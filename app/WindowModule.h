#pragma once
// The windowed front end lives in a module of its own, opened only when a window is asked
// for: a headless run never loads SDL2, OpenGL nor the libraries they pull in.

#include <filesystem>
#include <string>

#include "app/AppOptions.h"

namespace wm {

class WindowModule {
public:
    static constexpr const char* kFile = "libwendmoor_window.so";
    // Beside the binary in the build tree; <prefix>/lib/wendmoor when installed.
    static constexpr const char* kInstalled = "../lib/wendmoor";
    // What the module defines: the windowed runner's Run.
    static constexpr const char* kEntry = "wendmoor_run_window";

    // The module's file for the binary `executable`: the first of its places that exists.
    static std::filesystem::path Find(const std::filesystem::path& executable);
    // Runs the windowed front end; 2, with the reason on standard error, when the module
    // does not load.
    static int Run(const AppOptions& options);
};

}  // namespace wm
