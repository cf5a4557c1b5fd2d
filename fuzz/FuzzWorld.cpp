/*
 * Builds a temporary folder tree and points the engine at it. Start makes the folders once and
 * must come before the other calls, since every path hangs off Root(). Prepare sets up the engine
 * state and runs again in Clean, so each input meets the same settings.
 */
#include "fuzz/FuzzWorld.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"

namespace wm::fuzz {

namespace fs = std::filesystem;

namespace {

std::string& Root() {
    static std::string root;
    return root;
}

void Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

void Prepare() {
    // The reset comes first, because the sink, paths and build list set below have to survive it.
    Runtime::ResetAll();
    Log::SetSink([](Log::Level, std::string_view) {});
    Application::SetPaths(Root() + "/data", Root() + "/content");
    BuildList::Set({{"Empty", "empty.json", 0}, {"Fuzz", "fuzz.json", 1}}, Root() + "/content");
}

}  // namespace

void FuzzWorld::Start() {
    std::string pattern = (fs::temp_directory_path() / ("wendmoor-fuzz-" + std::to_string(getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) abort();
    Root() = pattern;
    fs::create_directories(Root() + "/data");
    fs::create_directories(Root() + "/content/scenes");
    fs::create_directories(Root() + "/content/assets/resources");
    Write(fs::path(Root()) / "content/scenes/empty.json", R"({"objects": []})");
    // Whatever address an input names, the transfer meets a proxy that refuses it.
    setenv("ALL_PROXY", "http://127.0.0.1:9", 1);
    // An inherited exemption list could let some hosts bypass the proxy, so both spellings go.
    unsetenv("NO_PROXY");
    unsetenv("no_proxy");
    // Root()'s string was constructed before this registration, so it is destroyed only after the
    // handler has run.
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(Root(), ec);
    });
    Prepare();
}

void FuzzWorld::LoadEmptyScene() { SceneManager::LoadNow(*BuildList::ByName("Empty"), LoadSceneMode::Single); }

void FuzzWorld::WriteContent(const std::string& relative, std::string_view text) {
    Write(fs::path(Root()) / "content" / relative, text);
}

void FuzzWorld::WriteData(const std::string& relative, std::string_view text) {
    Write(fs::path(Root()) / "data" / relative, text);
}

void FuzzWorld::Clean() {
    Prepare();
    std::error_code ec;
    // Only the data folder is emptied; content files stay for later inputs until they are
    // overwritten.
    for (const auto& entry : fs::directory_iterator(Root() + "/data", ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace wm::fuzz
