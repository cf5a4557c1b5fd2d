// Every chapter opened by the relay on a save whose story position is damaged, negative or past
// the plans: the chapter plays from plan 1, position 0, as the home menu does, says so, and every
// saved value, the damaged keys too, is still there afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reliability/DataFolder.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

struct Keys {
    const char* what;
    const char* plan;      // set-pref's type and value for "cpKey"
    const char* position;  // and for "cp_level_key"
};

const Keys kDamaged[] = {
    {"a plan that is text", "string x", "int 0"},
    {"a negative position", "int 4", "int -1"},
    {"a plan past the plans", "int 9999", "float 1.5"},
};

struct Chapter {
    const char* scene;
    int index;  // its build index, as the relay loads it
};

const Chapter kChapters[] = {{"House", 1}, {"Shopping", 2}, {"Hospital", 3}, {"Puppy", 4}, {"Night", 5}};

const std::string kMended = "the story starts again at plan 1, position 0";

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The home menu, and then the chapter if given, on a save whose story keys are `keys`.
ScriptRun Play(const Keys& keys, const Chapter* chapter, const std::string& data) {
    std::string script = kPastTheAgeGate + "set-pref player_coins int 321\nset-pref cpKey " + keys.plan +
                         "\nset-pref cp_level_key " + keys.position + "\nprefs\nwait-scene Home 5\nwait 5.2\n";
    if (chapter)
        script += "call GameManager StoreManager SwitchScene " + std::to_string(chapter->index) + "\nwait-scene " +
                  chapter->scene + " 15\nwait 3\n";
    return RunGame(script + "scene\nprefs\n", "--date 2026-06-01", data);
}

TEST(StoryKeys, ADamagedStoryPositionStartsEveryChapterAtPlanOnePositionZeroAndLosesNothing) {
    for (const Keys& keys : kDamaged) {
        const std::string home = FreshDataDir();
        const auto menu = Play(keys, nullptr, home);
        ASSERT_EQ(menu.exitCode, 0) << keys.what << ": " << menu.stderrText;
        const size_t byTheMenu = Count(menu.stderrText, kMended);
        std::filesystem::remove_all(home);
        for (const Chapter& chapter : kChapters) {
            const std::string where = std::string(chapter.scene) + ", " + keys.what;
            const std::string data = FreshDataDir();
            const auto run = Play(keys, &chapter, data);
            ASSERT_EQ(run.exitCode, 0) << where << ": " << run.stderrText;
            EXPECT_GT(Count(run.stderrText, kMended), byTheMenu) << where << ": the chapter mends it too\n"
                                                                  << run.stderrText;
            EXPECT_EQ(LastAnswer(run, "scene")["active"].value("name", ""), chapter.scene) << where;
            const auto prefs = AnswersTo(run, "prefs");
            ASSERT_EQ(prefs.size(), 2u) << where;
            const auto& before = prefs.front()["prefs"];
            const auto& after = prefs.back()["prefs"];
            for (const char* key : {"player_coins", "cpKey", "cp_level_key"})
                EXPECT_EQ(after[key], before[key]) << where << ": '" << key << "' is kept until the story moves on";
            EXPECT_TRUE(DataFolder::Strangers(data).empty()) << where << ": " << nlohmann::json(DataFolder::Strangers(data));
            std::filesystem::remove_all(data);
        }
    }
}

}  // namespace
}  // namespace wm::test
