// The mini-game shell on the stub-game scene: input gate, pause, the hand-over to the
// level-complete screen, the ways back and the result rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "frontend/LevelCompleteManager.h"
#include "frontend/MiniGamePopup.h"
#include "minigames/arcade/MGPause.h"
#include "minigames/arcade/MGUIController.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;

// Drives the mini-game shell from loading to leaving on a stub scene. SetUp builds a persistent
// manager with its popup and HUD, LoadStub loads the scene and finds the shell, and the tests then
// step frames and read static flags, saved preferences and the analytics log. Most paths follow
// one order: load the stub, close the popup, wait out the gate's second, then pause, leave or
// finish. The flags are static and the manager outlives a scene load, so the table of ways back
// rebuilds the whole fixture for each row.
constexpr int kPlanScene = 3;

// The persistent game manager with its start popup and HUD, and the stub game loaded.
class Shell : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        KeepFilesInDataDir();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
        VC::Analytics_Ready = true;
        auto* gm = wm::GameObject::Create("GameManager");
        // LoadStub loads in Single mode, so the manager must be kept across loads; the popup and
        // HUD are its children and stay with it.
        wm::DontDestroyOnLoad(gm);
        manager = gm->AddComponent<StoreManager>();
        manager->alert_dialog = wm::GameObject::Create("alert", gm->transform());
        manager->alert_dialog->SetActive(false);
        // The second plan and CURRENT_SCENE_INDEX both carry scene 3, the relay target that the
        // story rows expect.
        manager->level_plans = {LevelN{1, {0, 1}}, LevelN{kPlanScene, {2, 3}}};
        auto* popupObject = wm::GameObject::Create("MiniGamePopup", gm->transform());
        // Inactive before the component goes on, so hud and pauseButton are set by the time the
        // popup can wake.
        popupObject->SetActive(false);
        popup = popupObject->AddComponent<MiniGamePopup>();
        popup->hud = wm::GameObject::Create("MiniGameHUD", gm->transform());
        popup->hud->SetActive(false);
        popup->pauseButton = wm::GameObject::Create("Pause", popup->hud->transform())->AddComponent<wm::Button>();
        manager->miniGameStartMsgPopup = popup;
        VC::CURRENT_STORY_LEVEL = 1;
        VC::CURRENT_SCENE_INDEX = kPlanScene;  // the story scene the relay loaded last
    }
    void TearDown() override {
        // The paths are static, so they are put back or the next fixture would start with this
        // test's directory.
        wm::Application::SetPaths(".", ".");
        PrefsFixture::TearDown();
    }
    void LoadStub() {
        // ASSERT macros return from the function they stand in, so the helper is void and the
        // entry is checked and loaded before the shell is looked up.
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByName("MiniGameStub"), wm::LoadSceneMode::Single));
        Frames(2);
        shell = MGUIController::Instance();
        ASSERT_NE(shell, nullptr);
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest, so 0.9 s is
    // 54 frames even if the float product lands just below that.
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Searches the log from its start, so it tells that an event happened at least once, not how
    // often.
    static bool Logged(const std::string& name) {
        const auto events = wm::AnalyticsLog::Since(0);
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e["name"] == name; });
    }
    MGPause* pause() const { return shell->pausePanel->GetComponent<MGPause>(); }
    // Through the real screen: its payment, then its next.
    void FinishThroughTheScreen() {
        shell->ShowCompletePanel();
        // The screen does not have to exist right after the call; it is looked up after 126
        // frames, and the 1.6 s below leave time for its payment before the click.
        Wait(2.1f);
        auto* screen = LevelCompleteManager::Instance();
        ASSERT_NE(screen, nullptr);
        Wait(1.6f);
        // After the click the loop steps single frames, at most 600 (10 s), until SCENE_NO holds
        // zero or more; -1 stands for a key not saved yet. A fixed wait could run past the
        // hand-over.
        screen->OnNoThanksClick();
        // Up to the frame the way back asks the relay for its scene, before the relay moves on.
        for (int frame = 0; frame < 600 && wm::PlayerPrefs::GetInt(VC::SCENE_NO, -1) < 0; ++frame) Frames(1);
    }

    StoreManager* manager = nullptr;
    MiniGamePopup* popup = nullptr;
    // Belongs to the loaded scene, unlike the raw pointers above, whose objects are kept across
    // loads. It is set only by LoadStub.
    wm::Ref<MGUIController> shell;
};

TEST_F(Shell, TheGateOpensOneGameSecondAfterThePopupAndPauseHoldsItShut) {
    LoadStub();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(popup->hud->activeSelf());
    EXPECT_TRUE(VC::IS_PLAYING_MINIGAME);
    // Three times the gate's own second, so a timer started by the load rather than by the close
    // would show here.
    Wait(3);
    EXPECT_FALSE(VC::IS_MINIGAME_POPUP_CLOSE) << "shut while the popup stands";
    // Set beforehand so that the check after the close proves the flag is cleared.
    VC::IS_MOTHER_WIN_IN_MINIGAME = true;
    popup->OnPopupClose();
    EXPECT_FALSE(VC::IS_MOTHER_WIN_IN_MINIGAME);
    EXPECT_TRUE(Logged("Challenge_1_Started"));
    Wait(0.5f);
    popup->pauseButton->Press();  // paused inside the second: the gate waits for the resume
    EXPECT_TRUE(shell->pausePanel->activeSelf());
    EXPECT_EQ(wm::Time::timeScale(), 0);
    EXPECT_TRUE(wm::AudioListener::pause());
    // Frames go by but game time stands still at scale 0, so the half second left on the gate is
    // not used up.
    Wait(5);
    EXPECT_FALSE(VC::IS_MINIGAME_POPUP_CLOSE);
    pause()->OnResume();
    EXPECT_FALSE(shell->pausePanel->activeSelf());
    EXPECT_FALSE(wm::AudioListener::pause());
    // 0.5 s before the pause and 0.4 s after it make 0.9 game seconds, still shut; the next 0.2 s
    // bring 1.1 and the gate opens.
    Wait(0.4f);
    EXPECT_FALSE(VC::IS_MINIGAME_POPUP_CLOSE);
    Wait(0.2f);
    EXPECT_TRUE(VC::IS_MINIGAME_POPUP_CLOSE) << "the call held over the pause fires in its last half second";
    // The resume starts a second of its own. 0.4 + 0.2 + 0.5 = 1.1 s have now passed since it, so
    // no older call is left to open the gate early in the next round.
    Wait(0.5f);  // the resume's own call too
    popup->pauseButton->Press();
    EXPECT_FALSE(VC::IS_MINIGAME_POPUP_CLOSE);
    pause()->OnResume();
    // With the earlier calls spent, the full second counts from this resume: shut at 0.9 s, open
    // at 1.1 s.
    Wait(0.9f);
    EXPECT_FALSE(VC::IS_MINIGAME_POPUP_CLOSE);
    Wait(0.2f);
    EXPECT_TRUE(VC::IS_MINIGAME_POPUP_CLOSE);
}

TEST_F(Shell, EveryWayBackSetsTheFlagsAndTheRelayTargetOfItsRow) {
    enum Path { PauseMenu, Back, Next };
    struct Row {
        Path path;
        bool fromMenu;
        int sceneIndex, sceneNo;
        bool returning, playing;
    };
    // Only the pause menu leaves the scene index apart from the relay target, 14 against 8 or 3.
    // The returning flag follows fromMenu in each row, while playing stays true only for the menu
    // rows that leave without finishing.
    const Row rows[] = {
        {PauseMenu, true, 14, 8, true, true},    {PauseMenu, false, 14, kPlanScene, false, false},
        {Back, true, 8, 8, true, true},          {Back, false, kPlanScene, kPlanScene, false, false},
        {Next, true, 8, 8, true, false},         {Next, false, kPlanScene, kPlanScene, false, false},
    };
    for (const Row& row : rows) {
        // The test framework has already run SetUp once, so each row first undoes the fixture
        // before it and then builds its own; the framework tears down the last.
        TearDown();
        SetUp();
        const std::string name = "path " + std::to_string(row.path) + (row.fromMenu ? " menu" : " story");
        // Set before the load, so the shell knows where the player came from since its first
        // frame.
        VC::IS_MINIGAME_OPEN_FROM_MAINMENUE = row.fromMenu;
        LoadStub();
        popup->OnPopupClose();
        Wait(1.2f);
        if (row.path == PauseMenu) {
            popup->pauseButton->Press();
            pause()->OnMainMenuClick();
            EXPECT_FALSE(popup->hud->activeSelf()) << name;
        } else if (row.path == Back) {
            popup->pauseButton->Press();  // a paused listener must not follow the player out
            shell->OnBackPressed();
            EXPECT_TRUE(Logged("Challenge_1_Left")) << name;
        } else {
            FinishThroughTheScreen();
        }
        // The pause-menu and back rows paused the listener just before leaving, so this shows that
        // leaving lifts the pause.
        EXPECT_FALSE(wm::AudioListener::pause()) << name;
        EXPECT_EQ(VC::CURRENT_SCENE_INDEX, row.sceneIndex) << name;
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::SCENE_NO, -1), row.sceneNo) << name;
        EXPECT_EQ(VC::IS_RETURN_FROM_MINIGAME(), row.returning) << name;
        EXPECT_EQ(VC::IS_PLAYING_MINIGAME, row.playing) << name;
    }
}

TEST_F(Shell, CompletionPaysTheFixedRewardAndNumbersTheGameBothWays) {
    // The same index is logged as it stands in MiniGame_2_Complete and one higher in
    // Challenge_3_Completed.
    VC::CURRENT_MINI_GAME = 2;
    VC::IS_MINIGAME_OPEN_FROM_MAINMENUE = false;
    // A balance other than zero shows that the reward of 100 is added to the save, 40 + 100 = 140,
    // and does not replace it.
    wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, 40);
    LoadStub();
    popup->OnPopupClose();
    Wait(1.2f);
    FinishThroughTheScreen();
    EXPECT_TRUE(Logged("MiniGame_2_Complete"));
    EXPECT_TRUE(Logged("Challenge_3_Completed"));
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 140);
    EXPECT_FALSE(popup->hud->activeSelf()) << "the screen's start hid the HUD";
}

TEST_F(Shell, ResultRowsPutTheWinnerFirstAndRepeatTheOpponentLast) {
    struct Case {
        bool win;
        int player, opponent;
        std::vector<std::pair<std::string, std::string>> rows;
    };
    // The rows are a heading, the winner, the loser and the opponent again. The order follows the
    // win flag and not the scores: at 5-5 with win false the opponent leads.
    const Case cases[] = {
        {true, 7, 4, {{"PLAYER", "COLLECTED DIAPERS"}, {"YOU", "7"}, {"OPPONENT", "4"}, {"OPPONENT", "4"}}},
        {false, 5, 5, {{"PLAYER", "COLLECTED DIAPERS"}, {"OPPONENT", "5"}, {"YOU", "5"}, {"OPPONENT", "5"}}},
        {false, 3, 6, {{"PLAYER", "COLLECTED DIAPERS"}, {"OPPONENT", "6"}, {"YOU", "3"}, {"OPPONENT", "6"}}},
    };
    LoadStub();
    for (const Case& c : cases) {
        // The cases share one shell and manager, so each call has to replace the rows of the call
        // before; appended rows would fail the comparison.
        shell->ShowLocalCompletePanel(c.win, c.player, c.opponent);
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& r : manager->diaperCollectGameKeyValues) rows.emplace_back(r.pKey, r.pValue);
        EXPECT_EQ(rows, c.rows) << c.player << "-" << c.opponent;
    }
}

TEST_F(Shell, WithoutTheGameManagerTheGateStaysShutAndNothingIsOpened) {
    wm::Destroy(manager->gameObject());
    // The frame lets the destruction take effect before the stub loads; the popup and HUD go with
    // their parent.
    Frames(1);
    LoadStub();
    Wait(3);
    EXPECT_FALSE(VC::IS_MINIGAME_POPUP_CLOSE);
    EXPECT_TRUE(VC::IS_PLAYING_MINIGAME);
    shell->ShowLocalCompletePanel(true, 1, 0);
    shell->ShowCompletePanel();
    // Longer than the 2.1 s after which the screen is found in the other tests, so a screen that
    // is merely late would be caught.
    Wait(2.5f);
    EXPECT_EQ(LevelCompleteManager::Instance(), nullptr);
}

}  // namespace
