// The installed game: `cmake --install` puts the binary in P/bin, its window module in
// P/lib/wendmoor and its content in P/share/wendmoor, the binary runs from any folder on that
// content, and WENDMOOR_CONTENT names another content folder, a bad one refused with one line
// and status 2.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/WindowModule.h"
#include "engine/resources/ContentRoot.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs a shell command, keeping its output, its error output and its exit status.
Outcome Shell(const std::string& command) {
    const fs::path errFile = fs::path(wm::test::FreshDataDir()) / "stderr.txt";
    Outcome o;
    FILE* pipe = popen((command + " 2>'" + errFile.string() + "'").c_str(), "r");
    if (!pipe) return o;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) o.out.append(buffer, n);
    const int status = pclose(pipe);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream err;
    err << std::ifstream(errFile).rdbuf();
    o.err = err.str();
    fs::remove_all(errFile.parent_path());
    return o;
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// `binary` run from a folder of its own that holds no content, with `environment` set.
Outcome Play(const std::string& binary, const std::string& environment, const std::string& flags) {
    const std::string elsewhere = wm::test::FreshDataDir();
    const Outcome o = Shell("cd '" + elsewhere + "' && env -u WENDMOOR_CONTENT " + environment + " '" + binary +
                            "' --headless --data '" + elsewhere + "/data' " + flags);
    fs::remove_all(elsewhere);
    return o;
}

// `binary` asked for a window where there is no display.
std::string WithoutDisplay(const std::string& binary, const std::string& data) {
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + binary + "' --data '" + data + "' --scene Demo";
}

const std::string kDemo = "--scene Demo --script '" + std::string(WENDMOOR_TEST_DIR) + "/scripts/demo.script'";
const std::string kUiContent = std::string(WENDMOOR_TEST_DIR) + "/fixtures/ui";

TEST(Install, TheInstalledGameRunsFromAnyFolderOnItsOwnContent) {
    const fs::path prefix = wm::test::FreshDataDir();
    const std::string build = fs::path(WENDMOOR_BINARY).parent_path().string();
    const Outcome install = Shell("cmake --install '" + build + "' --prefix '" + prefix.string() + "'");
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    for (const char* file : {"bin/wendmoor", "lib/wendmoor/libwendmoor_window.so", "share/wendmoor/scenes/build.json", "share/wendmoor/scenes/house.json",
                             "share/wendmoor/assets/resources/Videos/intro.video",
                             "share/wendmoor/assets/settings/ads.json"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    EXPECT_FALSE(fs::exists(prefix / "share/wendmoor/scenes/gen")) << "the generators stay behind";
    EXPECT_FALSE(fs::exists(prefix / "share/wendmoor/assets/resources/chat_prefabs.py"));

    const std::string game = (prefix / "bin/wendmoor").string();
    const Outcome demo = Play(game, "", kDemo);
    EXPECT_EQ(demo.status, 0) << demo.err;
    EXPECT_NE(demo.out.find("{\"cmd\":\"quit\",\"ok\":true}"), std::string::npos) << demo.out;
    // The environment's folder wins over the installed one: only it has the scene "Ui".
    EXPECT_EQ(Play(game, "WENDMOOR_CONTENT='" + kUiContent + "'", "--scene Ui --script - </dev/null").status, 0);
    EXPECT_EQ(Play(game, "", "--scene Ui --script - </dev/null").status, 2) << "not in the installed build list";
    // The window module is found: without a display the game gets as far as opening the window.
    const Outcome windowed = Shell(WithoutDisplay(game, prefix.string() + "/data"));
    EXPECT_EQ(windowed.status, 3) << windowed.err;

    // A broken install is reported, not passed over for the source tree.
    const fs::path list = prefix / "share/wendmoor/scenes/build.json";
    fs::remove(list);
    const Outcome broken = Play(game, "", kDemo);
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(Lines(broken.err), 1u) << broken.err;
    EXPECT_NE(broken.err.find("installed content '" + (prefix / "share/wendmoor").string() + "'"), std::string::npos)
        << broken.err;
    fs::remove_all(prefix);
}

TEST(Install, ABadContentFolderInTheEnvironmentIsOneLineAndStatusTwo) {
    const std::string empty = wm::test::FreshDataDir();
    const std::string file = empty + "/notes.txt";
    std::ofstream(file) << "not a folder";
    const struct {
        const char* what;
        std::string environment;
        std::string said;
    } cases[] = {
        {"a folder that is not there", "WENDMOOR_CONTENT=/no/such/folder",
         "wendmoor: WENDMOOR_CONTENT: '/no/such/folder' is not a folder\n"},
        {"a file", "WENDMOOR_CONTENT='" + file + "'", "wendmoor: WENDMOOR_CONTENT: '" + file + "' is not a folder\n"},
        {"a folder without content", "WENDMOOR_CONTENT='" + empty + "'",
         "wendmoor: WENDMOOR_CONTENT: '" + empty + "' holds no readable scenes/build.json\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = Play(WENDMOOR_BINARY, c.environment, kDemo);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, c.said);
        EXPECT_EQ(o.out, "");
    }
    fs::remove_all(empty);
}

// In the build tree, the binary reads the source tree it was built from.
TEST(ContentRoot, TheBuildTreeReadsTheSourceTreeAndTheEnvironmentComesFirst) {
    std::string error;
    const fs::path buildBinary = WENDMOOR_BINARY;
    EXPECT_EQ(wm::ContentRoot::Find(nullptr, buildBinary, WENDMOOR_SOURCE_DIR, error), WENDMOOR_SOURCE_DIR) << error;
    EXPECT_EQ(wm::ContentRoot::Find("", buildBinary, WENDMOOR_SOURCE_DIR, error), WENDMOOR_SOURCE_DIR) << error;
    const std::string ui = std::string(WENDMOOR_TEST_DIR) + "/fixtures/ui";
    EXPECT_EQ(wm::ContentRoot::Find(ui.c_str(), buildBinary, WENDMOOR_SOURCE_DIR, error), ui) << error;
    EXPECT_EQ(wm::ContentRoot::Find(nullptr, buildBinary, "/no/such/tree", error), std::nullopt);
    EXPECT_EQ(error, "no game content: '/no/such/tree' is not a folder; set WENDMOOR_CONTENT to the content folder");
}

TEST(WindowModule, TheBinaryTakesTheModuleBesideItElseTheInstalledOne) {
    struct Case {
        bool beside, installed;
        const char* found;
    };
    const Case cases[] = {
        {true, false, "bin/"},
        {false, true, "lib/wendmoor/"},
        {true, true, "bin/"},
        {false, false, "bin/"},  // neither: the error names the build tree's place
    };
    for (const Case& c : cases) {
        const fs::path prefix = wm::test::FreshDataDir();
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "lib/wendmoor");
        if (c.beside) std::ofstream(prefix / "bin" / wm::WindowModule::kFile);
        if (c.installed) std::ofstream(prefix / "lib/wendmoor" / wm::WindowModule::kFile);
        EXPECT_EQ(wm::WindowModule::Find(prefix / "bin/wendmoor"), prefix / c.found / wm::WindowModule::kFile)
            << "beside " << c.beside << ", installed " << c.installed;
        fs::remove_all(prefix);
    }
}

TEST(WindowModule, WithoutItTheWindowedGameNamesTheMissingFileInOneLine) {
    const fs::path alone = wm::test::FreshDataDir();
    std::error_code ec;
    fs::create_hard_link(WENDMOOR_BINARY, alone / "wendmoor", ec);
    if (ec) GTEST_SKIP() << "no hard link of the binary here: " << ec.message();
    const Outcome run = Shell(WithoutDisplay((alone / "wendmoor").string(), (alone / "data").string()));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find((alone / wm::WindowModule::kFile).string()), std::string::npos) << run.err;
    fs::remove_all(alone);
}

}  // namespace
