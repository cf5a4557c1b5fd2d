// The include check: the real tree keeps its layers, and a small tree with a bad include fails.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// The exit code stays -1 if the script could not be started or did not exit normally, so it can
// match neither the 0 nor the 1 the tests expect.
struct CheckRun {
    int exitCode = -1;
    std::string output;
};

CheckRun RunCheck(const fs::path& root) {
    // popen captures standard output only, so error output is folded into it.
    const std::string command = std::string(WENDMOOR_SOURCE_DIR) + "/scripts/check-includes '" + root.string() + "' 2>&1";
    CheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code, which has to be unpacked from it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The stream is closed when the statement ends, so the script finds the whole file.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A two-module engine (time under scene) and a core with one sound include.
fs::path SoundTree() {
    const fs::path root = wm::test::FreshDataDir();
    // The order matters: each module here includes only itself or modules listed before it.
    // Other.h and Singleton.h are included below but not written, and the tree must pass all the
    // same.
    Write(root / "engine/CMakeLists.txt", "add_subdirectory(time)\nadd_subdirectory(scene)\nadd_subdirectory(scene/io)\n");
    Write(root / "engine/time/Time.h", "#pragma once\n#include <chrono>\n");
    Write(root / "engine/scene/Scene.h", "#pragma once\n#include \"engine/time/Time.h\"\n#include \"engine/scene/Other.h\"\n");
    Write(root / "engine/scene/io/Reader.h", "#pragma once\n#include \"engine/scene/Scene.h\"\n");
    Write(root / "core/Wallet.h", "#pragma once\n#include \"core/Singleton.h\"\n#include \"engine/scene/Scene.h\"\n");
    return root;
}

TEST(CheckIncludes, TheProjectKeepsItsLayers) {
    const CheckRun run = RunCheck(WENDMOOR_SOURCE_DIR);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(CheckIncludes, ASoundTreePasses) {
    const fs::path root = SoundTree();
    const CheckRun run = RunCheck(root);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    fs::remove_all(root);
}

// Adds one bad file to a sound tree, so a failure can come only from that file.
TEST(CheckIncludes, EachBadIncludeFailsWithItsPlace) {
    struct Case {
        const char* file;
        const char* text;
        const char* reported;
    };
    const Case cases[] = {
        {"core/Kid.cpp", "#include \"chapters/house/ReferenceManager.h\"\n", "core/Kid.cpp:1: core includes chapters/house"},
        {"core/sub/Ads.cpp", "// ads\n#include \"services/AdManager.h\"\n", "core/sub/Ads.cpp:2: core includes services/"},
        {"core/Main.cpp", "  #  include \"app/Main.h\"\n", "core/Main.cpp:1: core includes app/"},
        {"engine/time/Clock.cpp", "#include \"engine/scene/Scene.h\"\n",
         "engine/time/Clock.cpp:1: module time includes engine/scene/Scene.h of scene"},
        {"engine/scene/Load.cpp", "#include \"engine/scene/io/Reader.h\"\n", "module scene includes engine/scene/io/Reader.h of scene/io"},
        {"engine/scene/Net.cpp", "#include \"engine/net/Http.h\"\n", "engine/net/Http.h is in no module listed"},
    };
    for (const Case& c : cases) {
        // Built anew each round, or the previous case's bad file would still be there.
        const fs::path root = SoundTree();
        Write(root / c.file, c.text);
        const CheckRun run = RunCheck(root);
        // Exactly 1, so a script the shell cannot find, which gives 127, does not pass for a
        // reported include.
        EXPECT_EQ(run.exitCode, 1) << c.file;
        EXPECT_NE(run.output.find(c.reported), std::string::npos) << c.file << ": " << run.output;
        fs::remove_all(root);
    }
}

}  // namespace
