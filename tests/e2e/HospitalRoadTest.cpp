// The hospital chapter on the real game: from the home menu at plan 7 through the relay into
// the hospital, its chat, the ten levels reported step by step to their level-complete
// screens, the keys at the end (Next then asks for the bonus level); and a story position inside the plan, which starts its level
// behind the fade.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::LastAnswer;
using wm::test::RunGame;

const char* kReport = "call ReferenceManager_Hospital ReferenceManager_Hospital OnInstructionComplete\n";
const int kSteps[] = {8, 3, 7, 4, 3, 6, 4, 3, 3, 6};
const char* kFirstTexts[] = {
    "Pick up the baby and shift him into the carry cot (See Map)", "Pick up the carry cot and enter the hospital",
    "Go to the paediatrician room", "Pick up the baby", "Turn the baby upside down", "Shift the baby in carry cot",
    "Order Jack to follow you", "Go towards vaccination's room", "Go towards your car, parked outside the hospital",
    "Pick up carry cot and medicine"};

bool Shows(const nlohmann::json& texts, const std::string& text) {
    for (const auto& t : texts)
        if (t.value("text", "") == text) return true;
    return false;
}

TEST(HospitalRoad, TheTenLevelsPlayFromTheMenuToTheNextPlan) {
    const std::string data = wm::test::FreshDataDir();
    std::string script = wm::test::SavedGameAt(7, 0) +
                         "tap MainMenu/Buttons/Play\nwait-scene Hospital 20\n"
                         // the rank panel opens the chapter; the chat follows its close
                         "wait 2\ntap GameManager/Ranks/Panel/Back\n"
                         // the skip runs into the chat's cut-scene; past it the chat asks for a skip again
                         "wait 10\ntap \"Chating3D(Clone)/UI/Skip\"\nwait 12\ntap \"Chating3D(Clone)/UI/Skip\"\n"
                         "wait 2\ntexts\n";
    for (int level = 0; level < 10; ++level) {
        // the opening chat of levels 3, 4 and 6 comes a second after the start: its two lines
        if (level == 3 || level == 4 || level == 6)
            script += "wait 1\ntap ChatCanvas/ChatDialog/ChatNext\nwait 0.5\ntap ChatCanvas/ChatDialog/ChatNext\nwait 1.5\n";
        for (int s = 0; s < kSteps[level]; ++s) script += kReport;
        // the screen opens 3 s after the last step; its Next comes once the reward is declined
        script += "texts\nwait 2.8\nfind-type LevelCompleteManager\nwait-text \"No thanks\" 15\nwait 1.5\n"
                  "tap \"No thanks\"\nwait 4\ntap Next\nwait 0.6\ntexts\nwait 1.4\n";
    }
    script += "pref complete_level_hospital\npref chapter_puppy\npref cpKey\npref cp_level_key\n";
    const auto run = RunGame(script, "--date 2026-06-01 --frame-ms 50", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();

    std::vector<nlohmann::json> texts;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == "texts") texts.push_back(a["texts"]);
    ASSERT_EQ(texts.size(), 21u);
    EXPECT_TRUE(Shows(texts[0], kFirstTexts[0])) << texts[0].dump();
    EXPECT_TRUE(Shows(texts[0], "Pick up baby")) << "the checklist's first line";
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(Shows(texts[static_cast<size_t>(1 + 2 * level)], "Done"));
        if (level < 9) EXPECT_TRUE(Shows(texts[static_cast<size_t>(2 + 2 * level)], kFirstTexts[level + 1]));
    }
    auto pref = [&run](const std::string& key) {
        for (const auto& a : run.answers)
            if (a.value("cmd", "") == "pref" && a.value("key", "") == key) return a["value"];
        return nlohmann::json();
    };
    EXPECT_EQ(pref("complete_level_hospital"), 10);
    EXPECT_EQ(pref("chapter_puppy"), 1);
    EXPECT_EQ(pref("cpKey"), 8);
    EXPECT_EQ(pref("cp_level_key"), 0);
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
    EXPECT_TRUE(Shows(texts, kFirstTexts[5])) << texts.dump();
    EXPECT_FALSE(Shows(texts, "Level: 6")) << "no start dialog";
    EXPECT_TRUE(LastAnswer(run, "wait-text").value("ok", false)) << "the countdown runs down to its last minute";
    std::filesystem::remove_all(data);
}

}  // namespace
