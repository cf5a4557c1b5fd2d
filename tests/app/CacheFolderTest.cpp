// The folder of what is kept across starts: where the flag and the environment put it, and
// the house level played the same whether its navigation mesh was built, kept or not kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or clears it, for nullopt) for the life of the object.
class ScopedEnv {
public:
    // The old value is copied before the change, because setenv may invalidate the pointer getenv
    // gave. The name is kept as a bare pointer and must outlive the object; the callers pass
    // literals.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    // A variable that was unset before is unset again rather than left empty, since the two can
    // mean different things to a reader.
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    // A copy would restore the old value a second time, perhaps over a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(CacheFolder, TheFlagThenXdgCacheHomeThenTheHomeFolderThenNone) {
    struct Case {
        std::vector<std::string> words;
        std::optional<std::string> xdg, home;
        std::string folder;
    };
    // An empty flag still wins over the environment and turns keeping off, whereas an empty
    // XDG_CACHE_HOME counts as unset and falls through to the home folder. The "wendmoor"
    // subfolder is added only to folders from the environment.
    const Case cases[] = {
        {{"--cache", "/tmp/c"}, "/x", "/h", "/tmp/c"},
        {{"--cache", ""}, "/x", "/h", ""},  // nothing kept
        {{}, "/x", "/h", "/x/wendmoor"},
        {{}, "", "/h", "/h/.cache/wendmoor"},
        {{}, std::nullopt, "/h", "/h/.cache/wendmoor"},
        {{}, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // Both variables are put back at the end of each round, so no case sees the values of the
        // one before.
        ScopedEnv xdg("XDG_CACHE_HOME", c.xdg), home("HOME", c.home);
        std::vector<std::string> words = c.words;
        words.insert(words.begin(), "wendmoor");
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        int exitCode = 0;
        const auto options = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), exitCode);
        ASSERT_TRUE(options);
        EXPECT_EQ(options->cacheDir, c.folder);
    }
}

TEST(CacheFolder, TheHouseLevelPlaysTheSameWithItsMeshBuiltKeptOrNotKept) {
    const std::string script = kPastTheAgeGate +
                               "wait-scene Home 5\nwait 5.2\ntap MainMenu/Buttons/Play\n"
                               "wait-scene House 5\nbot 1 240\ntime\n";
    // A fresh folder makes the first run build the mesh, having none to load.
    const std::string cache = FreshDataDir();
    const auto play = [&](const std::string& folder) {
        // The fixed date keeps the runs comparable, and the quotes let an empty folder through as
        // an empty argument.
        const auto run = RunGame(script, "--date 2026-06-01 --cache '" + folder + "'");
        EXPECT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(run.stderrText.find("navigation mesh"), std::string::npos) << run.stderrText;
        EXPECT_EQ(LastAnswer(run, "bot")["completed"], true) << LastAnswer(run, "bot").dump();
        // The bot's summary and the time answer are joined as text, so a difference in either one
        // makes two runs unequal.
        return LastAnswer(run, "bot").dump() + LastAnswer(run, "time").dump();
    };
    const std::string built = play(cache);
    // Without this check the second run might build the mesh again and the comparison would prove
    // nothing about a kept one.
    ASSERT_FALSE(fs::is_empty(cache + "/nav")) << "the house's mesh was kept";
    EXPECT_EQ(play(cache), built) << "with the kept mesh";
    EXPECT_EQ(play(""), built) << "with nothing kept";
    fs::remove_all(cache);
}

}  // namespace
}  // namespace wm::test
