// Wendmoor: command line, then the headless or the windowed front end.

#include <malloc.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "app/WindowModule.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Random.h"
#include "engine/core/TypeInfo.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/PrefsStorage.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/BuildList.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

namespace {

// Memory freed between one scene and the next is kept for the next instead of going back to
// the system and being faulted in again page by page (a thousand faults in a level). The
// game's own allocator, where it has one, keeps it already.
void KeepFreedMemory() {
#ifndef WENDMOOR_MIMALLOC
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

// A leak-checking build checks at the normal exit, so it frees everything first; others
// leave the memory to the process's end.
#if defined(__SANITIZE_ADDRESS__)
#define WM_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define WM_LEAK_CHECKED 1
#endif
#endif
#ifdef WM_LEAK_CHECKED
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

// What reaches outside the process is done; freeing the run's objects one by one, and the
// static destructors after them, would only take time.
[[noreturn]] void EndProcess(int status) {
    wm::Runtime::Shutdown();
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

// Picks the scene to boot by build index or by name; without a choice it is index 0.
std::optional<wm::SceneEntry> FirstScene(const wm::AppOptions& options) {
    if (!options.scene) return wm::BuildList::ByIndex(0);
    const std::string& s = *options.scene;
    int index = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), index);
    // Only a text that is a number to its last character counts as an index: "2" is index 2, while
    // "2nd" stops at the n and is looked up as a name. A number too large for int also falls
    // through to the name.
    if (ec == std::errc() && end == s.data() + s.size()) return wm::BuildList::ByIndex(index);
    return wm::BuildList::ByName(s);
}

}  // namespace

int main(int argc, char** argv) {
    KeepFreedMemory();
    int exitCode = 0;
    auto options = wm::CommandLine::Parse(argc, argv, exitCode);
    if (!options) return exitCode;

    // Scene files name classes; two classes of one name would make them ambiguous.
    for (const auto& name : wm::TypeInfo::NameClashes(wm::TypeInfo::All())) {
        std::cerr << "wendmoor: two component classes are registered as '" << name << "'\n";
        exitCode = 2;
    }
    if (exitCode) return exitCode;

    std::string error;
    if (!wm::CommandLine::PrepareDataDir(*options, error)) {
        std::cerr << "wendmoor: " << error << "\n";
        return 2;
    }
    wm::Application::SetPaths(options->dataDir, options->contentRoot);
    if (!options->cacheDir->empty()) wm::NavMesh::SetCacheFolder(*options->cacheDir + "/nav");
    if (!wm::PrefsStorage::Open(options->dataDir, error)) {
        std::cerr << "wendmoor: " << error << "\n";
        return 2;
    }
    wm::Random::InitState(options->seed);
    wm::CommandLine::ApplyPlatform(*options);
    // One screen: the device's, the UI's and the cameras' pixel size are the same.
    wm::Screen::SetSize(options->screenWidth, options->screenHeight);
    wm::Camera::SetScreenSize(options->screenWidth, options->screenHeight);

    try {
        wm::BuildList::Load(options->contentRoot);
        auto first = FirstScene(*options);
        if (!first) {
            std::cerr << "wendmoor: no scene '" << options->scene.value_or("0") << "' in the build list\n";
            return 2;
        }
        wm::Runtime::Boot(*first);
        const int status = options->headless ? wm::HeadlessRunner::Run(*options) : wm::WindowModule::Run(*options);
        if (!kLeakChecked) EndProcess(status);
        wm::Runtime::ResetAll();  // everything the run still holds goes before the process does
        return status;
    } catch (const wm::SceneFileError& e) {
        std::cerr << "wendmoor: " << e.what() << "\n";
        return 2;
    }
}
