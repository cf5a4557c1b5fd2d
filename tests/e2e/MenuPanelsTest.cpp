// The home menu's panels through the real game, driven as a player would: the mini-game
// panel's locks and launch into every mini-game and back, the rank panel's claim, the first
// run's Play hand, the quiz, and the store page that Like opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

using wm::test::AnswersTo;
using wm::test::RunGame;
using wm::test::ScriptRun;

bool Mentions(const nlohmann::json& answer, const std::string& words) {
    return answer.dump().find(words) != std::string::npos;
}

// Plan 0, position 3: three levels behind the player open only the first mini-game.
TEST(MenuPanels, TheMiniGamePanelShowsItsLocksLaunchesAnOpenGameAndClosesWithBack) {
    const auto run = RunGame(wm::test::SavedGameAt(0, 3) +
                                 "tap MainMenu/Buttons/Events\n"
                                 "texts\n"
                                 "tap GameManager/EventsPanel/Entries/Game0\n"
                                 "find GameManager/EventsPanel/Details\n"
                                 "tap GameManager/EventsPanel/Back\n"
                                 "tap GameManager/EventsPanel/Back\nwait 3\n"
                                 "find GameManager/EventsPanel\n"
                                 "tap MainMenu/Buttons/Store\n"
                                 "find GameManager/StoreCanvas/StorePanel\n",
                             "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto texts = AnswersTo(run, "texts");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(Mentions(texts[0], "Reach Rank 2 level 1 to Unlock")) << texts[0].dump();
    EXPECT_TRUE(Mentions(texts[0], "Reach Rank 4 level 1 to Unlock"));
    EXPECT_TRUE(Mentions(texts[0], "Throw and Hit")) << "the open entry's title";
    const auto finds = AnswersTo(run, "find");
    ASSERT_EQ(finds.size(), 3u);
    EXPECT_EQ(finds[0]["active"], true) << "the details";
    EXPECT_EQ(finds[1]["active"], false) << "the panel closed";
    EXPECT_EQ(finds[2]["active"], true) << "the menu answers again";
}

TEST(MenuPanels, TheOpenMiniGameLaunchesItsScene) {
    const auto run = RunGame(wm::test::SavedGameAt(0, 3) +
                                 "tap MainMenu/Buttons/Events\n"
                                 "tap GameManager/EventsPanel/Entries/Game0\n"
                                 "tap GameManager/EventsPanel/Details/Play\n"
                                 "wait 0.5\nevents\nwait-scene DiaperThrow 10\nscene\n",
                             "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    EXPECT_TRUE(Mentions(AnswersTo(run, "events").back(), "MiniGame_0_Start"));
    EXPECT_TRUE(Mentions(AnswersTo(run, "scene").back(), "DiaperThrow")) << "its scene is open";
}

// Far enough for every mini-game, with keys for each: the panel's launch reaches the game's
// scene, its start popup and HUD show, and the HUD's Back leads home with the HUD gone. The
// key flight blocks touches for its 4.5 s.
TEST(MenuPanels, EveryMiniGameLaunchesItsSceneAndTheHudsBackReturnsHome) {
    const char* scenes[] = {"DiaperThrow", "MotherChildCareScene", "WaterPark", "DiaperCollect"};
    for (int k = 0; k < 4; ++k) {
        const std::string game = "GameManager/EventsPanel/Entries/Game" + std::to_string(k);
        const auto run = RunGame(
            "set-pref total_keys int 20\n" + wm::test::SavedGameAt(3, 0) +
                "tap MainMenu/Buttons/Events\ntap " + game +
                "\ntap GameManager/EventsPanel/Details/Play\nwait-scene " + scenes[k] +
                " 20\nwait 6\nfind GameManager/MiniGamePopup\nfind GameManager/MiniGameHUD\n"
                "tap GameManager/MiniGamePopup/Card/Ok\ntap GameManager/MiniGameHUD/Back\n"
                "wait-scene Home 20\nfind GameManager/MiniGameHUD\n",
            "--date 2026-06-01");
        ASSERT_EQ(run.exitCode, 0) << scenes[k] << ": " << run.stderrText << "\n"
                                   << run.answers.back().dump();
        const auto finds = AnswersTo(run, "find");
        ASSERT_EQ(finds.size(), 3u) << scenes[k];
        EXPECT_EQ(finds[0]["active"], true) << scenes[k] << ": the start popup";
        EXPECT_EQ(finds[1]["active"], true) << scenes[k] << ": the HUD";
        EXPECT_EQ(finds[2]["active"], false) << scenes[k] << ": no HUD at home";
    }
}

// The last level of plan 0: every category of rank 1 is done; the first claim pays 100 coins
// once, and the claimed row is no longer a button.
TEST(MenuPanels, ARankClaimPaysAHundredCoinsOnce) {
    const auto run = RunGame("set-pref player_coins int 40\n" + wm::test::SavedGameAt(0, 4) +
                                 "tap MainMenu/Buttons/Rank\nwait 0.5\n"
                                 "texts\n"
                                 "tap GameManager/Ranks/Panel/Content/Row0/Claim\nwait 4\n"
                                 "pref player_coins\npref BdgId_0_CatID_0\n"
                                 "tap GameManager/Ranks/Panel/Back\nwait 2.5\n"
                                 "tap MainMenu/Buttons/Rank\nwait 0.5\nbuttons\n",
                             "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    EXPECT_TRUE(Mentions(AnswersTo(run, "texts")[0], "2 / 2"));
    const auto prefs = AnswersTo(run, "pref");
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(prefs[0]["value"], 140);
    EXPECT_EQ(prefs[1]["value"], 1);
    const auto buttons = AnswersTo(run, "buttons").back();
    EXPECT_FALSE(Mentions(buttons, "Row0/Claim")) << buttons.dump();
    EXPECT_TRUE(Mentions(buttons, "Row1/Claim")) << "the next category is still to claim";
}

// A first run: the hand shows a second after the loading bar; Play hides it for good.
TEST(MenuPanels, TheMenusPlayHandShowsOnTheFirstRunOnlyUntilPlay) {
    const std::string data = wm::test::FreshDataDir();
    const auto first = RunGame(wm::test::kPastTheAgeGate +
                                   "wait-scene Home 5\nwait 4.8\nfind MainMenu/Tutorial/Hand\n"
                                   "wait 1.5\nfind MainMenu/Tutorial/Hand\n"
                                   "tap MainMenu/Buttons/Play\nfind MainMenu/Tutorial/Hand\npref mainmenutut\n",
                               "--date 2026-06-01", data);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText << "\n" << first.answers.back().dump();
    const auto hands = AnswersTo(first, "find");
    ASSERT_EQ(hands.size(), 3u);
    EXPECT_EQ(hands[0]["active"], false) << "not before the bar and a second";
    EXPECT_EQ(hands[1]["active"], true);
    EXPECT_EQ(hands[2]["active"], false);
    EXPECT_EQ(AnswersTo(first, "pref")[0]["value"], 1);
    const auto second = RunGame("wait-scene Home 5\nwait 7\nfind MainMenu/Tutorial/Hand\n", "--date 2026-06-01 --scene 8",
                                data);
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    EXPECT_EQ(AnswersTo(second, "find")[0]["active"], false) << "never again";
}

// The traits panel's quiz after its rewarded ad: answers that win either of the shipped baby
// quizzes credit its trait 10 points, saved and read again by the next run.
TEST(MenuPanels, TheQuizCreditsItsTraitAndTheNextRunKeepsIt) {
    const std::string data = wm::test::FreshDataDir();
    std::string answers;
    const int chosen[] = {2, 1, 1};
    for (int q = 0; q < 3; ++q)
        answers += "tap GameManager/Quiz/Card/Item/Option" + std::to_string(chosen[q]) + "\n" +
                   std::string(q < 2 ? "tap GameManager/Quiz/Card/Next\nwait 0.6\n" : "wait 1.5\n");
    const auto run = RunGame(wm::test::SavedGameAt(0, 1) + "wait 4\n"
                                 "tap MainMenu/Buttons/Traits\ntap GameManager/StoreCanvas/TraitsPanel/BabyQuiz\n"
                                 "wait 5\nfind GameManager/Quiz/Card\n" + answers +
                                 "find GameManager/Quiz/Result\nrecord traits_data\n",
                             "--date 2026-06-01 --ads fill", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto finds = AnswersTo(run, "find");
    ASSERT_EQ(finds.size(), 2u);
    EXPECT_EQ(finds[0]["active"], true) << "the quiz opened after the ad";
    EXPECT_EQ(finds[1]["active"], true) << "the result";
    const auto saved = AnswersTo(run, "record").back();
    int total = 0;
    for (const auto& points : saved["value"]) total += points.get<int>();
    EXPECT_EQ(total, 10) << saved.dump();
    const auto again = RunGame("wait 1\nrecord traits_data\n", "--date 2026-06-01 --scene 8", data);
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    EXPECT_EQ(AnswersTo(again, "record").back()["value"], saved["value"]) << saved.dump();
}

TEST(MenuPanels, LikeOpensTheGamesStorePage) {
    const auto run = RunGame(wm::test::SavedGameAt(0, 1) + "tap MainMenu/Buttons/Like\nplatform\n",
                             "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Mentions(AnswersTo(run, "platform").back(), "market://details?id=lorveth"));
}

}  // namespace
