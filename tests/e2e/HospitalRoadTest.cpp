// The hospital chapter on the real game: from the home menu at plan 7 through the relay into
// the hospital, its chat and the ten levels played by the autoplayer to the keys at the end;
// and a story position inside the plan, which starts its level behind the fade.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::LastAnswer;
using wm::test::RunGame;

const char* kFirstTexts[] = {"Pick up the baby and shift him into the carry cot (See Map)",
                             "Pick up the carry cot and enter the hospital"};

bool Shows(const nlohmann::json& texts, const std::string& text) {
    for (const auto& t : texts)
        if (t.value("text", "") == text) return true;
    return false;
}

// The autoplayer plays the ten levels on the real objects: the pickups, the room triggers,
// the chats, the walkers, the doctor's animations and the two drives.
TEST(HospitalRoad, TheBotPlaysTheTenLevelsFromTheMenuToTheNextPlan) {
    const std::string data = wm::test::FreshDataDir();
    const std::string script = wm::test::SavedGameAt(7, 0) +
                               "pref player_coins\n"
                               "tap MainMenu/Buttons/Play\nwait-scene Hospital 20\n"
                               // the rank panel opens the chapter; the chat follows its close
                               "wait 2\ntap GameManager/Ranks/Panel/Back\n"
                               // the skip runs into the chat's cut-scene; past it the chat asks for a skip again
                               "wait 10\ntap \"Chating3D(Clone)/UI/Skip\"\nwait 12\ntap \"Chating3D(Clone)/UI/Skip\"\n"
                               "wait 2\ntexts\nbot 10 400\n"
                               "pref complete_level_hospital\npref chapter_puppy\npref player_coins\n";
    const auto run = RunGame(script, "--date 2026-06-01 --frame-ms 50", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto texts = LastAnswer(run, "texts")["texts"];
    EXPECT_TRUE(Shows(texts, kFirstTexts[0])) << texts.dump();
    EXPECT_TRUE(Shows(texts, "Pick up baby")) << "the checklist's first line";
    const auto bot = LastAnswer(run, "bot");
    ASSERT_TRUE(bot.value("completed", false)) << bot.dump();
    ASSERT_EQ(bot["levels"].size(), 10u) << bot.dump();
    int paid = 0;
    for (size_t i = 0; i < 10; ++i) {
        // the screen counts the story's levels: ten in a row
        EXPECT_EQ(bot["levels"][i]["level"].get<int>(), bot["levels"][0]["level"].get<int>() + static_cast<int>(i));
        EXPECT_GT(bot["levels"][i]["coins"].get<int>(), 0) << "level " << i + 1 << " paid its screen's coins";
        paid += bot["levels"][i]["coins"].get<int>();
    }
    const auto prefs = wm::test::AnswersTo(run, "pref");
    auto pref = [&prefs](const std::string& key, size_t nth) {
        size_t seen = 0;
        for (const auto& a : prefs)
            if (a.value("key", "") == key && seen++ == nth) return a["value"];
        return nlohmann::json();
    };
    EXPECT_EQ(pref("complete_level_hospital", 0), 10);
    EXPECT_EQ(pref("chapter_puppy", 0), 1);
    auto coins = [&pref](size_t nth) { return pref("player_coins", nth).is_number() ? pref("player_coins", nth).get<int>() : 0; };
    EXPECT_EQ(coins(1) - coins(0), paid) << "a fresh wallet has no coins before the chapter";
    std::filesystem::remove_all(data);
}

TEST(HospitalRoad, AStoryPositionInsideThePlanStartsItsLevelBehindTheFade) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = RunGame(wm::test::SavedGameAt(7, 5) +
                                 "tap MainMenu/Buttons/Play\nwait-scene Hospital 20\nwait 3\ntexts\n"
                                 "wait-text \"sec\" 200\n",
                             "--date 2026-06-01 --frame-ms 50", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto texts = LastAnswer(run, "texts")["texts"];
    EXPECT_TRUE(Shows(texts, "Shift the baby in carry cot")) << texts.dump();
    EXPECT_FALSE(Shows(texts, "Level: 6")) << "no start dialog";
    EXPECT_TRUE(LastAnswer(run, "wait-text").value("ok", false)) << "the countdown runs down to its last minute";
    std::filesystem::remove_all(data);
}

// The sound button in a running level: every playing source of the chapter's sounds goes
// silent at the press, and the second press gives them back.
TEST(HospitalRoad, TheSoundButtonMutesTheChaptersSoundsAtOnceAndASecondPressBringsThemBack) {
    const std::string data = wm::test::FreshDataDir();
    const auto run = RunGame(wm::test::SavedGameAt(7, 5) +
                                 "tap MainMenu/Buttons/Play\nwait-scene Hospital 20\nwait-text \"min\" 30\nwait 3\n"
                                 "audio\ntap PlayScreen/SoundButton\nframes 1\naudio\ntap PlayScreen/SoundButton\n"
                                 "frames 1\naudio\n",
                             "--date 2026-06-01 --frame-ms 50", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto audio = wm::test::AnswersTo(run, "audio");
    ASSERT_EQ(audio.size(), 3u);
    auto chapterSources = [](const nlohmann::json& answer) {
        std::vector<nlohmann::json> found;
        for (const auto& s : answer["sources"])
            if (s.value("path", "").find("SoundManager_Hospital/") == 0) found.push_back(s);
        return found;
    };
    const auto before = chapterSources(audio[0]);
    ASSERT_FALSE(before.empty()) << audio[0].dump() << " the music plays";
    const bool mutes[] = {false, true, false};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto sources = chapterSources(audio[i]);
        EXPECT_EQ(sources.size(), before.size()) << "nothing stops or starts: " << audio[i].dump();
        for (const auto& s : sources) EXPECT_EQ(s.value("mute", !mutes[i]), mutes[i]) << s.dump();
    }
    std::filesystem::remove_all(data);
}

// The hospital played from its level menu, loaded by name: a reached button stages its level
// behind the intro, a level played to its end offers next, retry and home, and Next stages the
// menu's next position; a button not reached stays shut.
TEST(HospitalRoad, TheLevelMenuScenePlaysALevelAndItsCompletionOffersTheNext) {
    const std::string data = wm::test::FreshDataDir();
    const auto first = RunGame(wm::test::kPastTheAgeGate + "set-pref complete_level_hospital int 2\n", "", data);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    const std::string button = "tap LevelMenuCanvas/LevelMenu/LevelButton_";
    std::string script = "wait 1\n" + button + "3\nframes 2\ntexts\n" + button +
                         "2\nwait-text \"Level: 3\" 5\ntap \"OK\"\nwait 1\n";
    for (int step = 0; step < 6; ++step)
        script += "call ReferenceManager_Night ReferenceManager_Night OnInstructionComplete\nframes 2\n";
    script += "wait 3.5\ntexts\ntap \"Next\"\nwait-text \"Level: 4\" 5\npref complete_level_hospital\n";
    const auto run = RunGame(script, "--scene HospitalMenu --date 2026-06-01 --frame-ms 50", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto texts = wm::test::AnswersTo(run, "texts");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(Shows(texts[0]["texts"], "Level: 4")) << "position 3 is not reached yet";
    for (const char* offer : {"Next", "Retry", "Home"})
        EXPECT_TRUE(Shows(texts[1]["texts"], offer)) << offer << ": " << texts[1].dump();
    EXPECT_EQ(LastAnswer(run, "pref")["value"], 3);
    std::filesystem::remove_all(data);
}

}  // namespace
