// The shell's ways back to the home scene or the story plan's scene, and the result rows.

#include <string>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioListener.h"
#include "minigames/arcade/MGUIController.h"

using VC = VariableConstants;

namespace {
constexpr int kHomeScene = 8;
constexpr int kPauseExitIndex = 14;

// Story origin: the home menu's flag is raised and dropped again, as the menu never sees it.
void LeaveForStory() {
    VC::SetIS_RETURN_FROM_MINIGAME(true);
    VC::SetIS_RETURN_FROM_MINIGAME(false);
}
}  // namespace

int MGUIController::PlanScene() {
    auto* manager = StoreManager::Instance();
    const int plan = VC::CURRENT_STORY_LEVEL;
    // The story level is checked before it is used as an index: with 5 plans, 0 to 4 pass, while
    // -1 or 5 give -1, which SwitchTo turns into the home scene.
    if (!manager || plan < 0 || plan >= static_cast<int>(manager->level_plans.size())) return -1;
    return manager->level_plans[plan].type;
}

void MGUIController::SwitchTo(int scene) {
    wm::AudioListener::SetPause(false);  // a paused listener would leave the next scene silent
    auto* manager = StoreManager::Instance();
    if (!manager) return;
    if (scene < 0) {  // no usable story position: home rather than nowhere
        // The recorded index is rewritten along with the target, or a pause exit from the story
        // would keep 14 while the home scene loads.
        VC::CURRENT_SCENE_INDEX = kHomeScene;
        scene = kHomeScene;
    }
    manager->SwitchScene(scene);
}

void MGUIController::ReturnFromPause() {
    if (auto* manager = StoreManager::Instance()) manager->HideMiniGameHUD();
    // Menu origin leaves the return flag raised, while story origin ends with it lowered.
    if (VC::IS_MINIGAME_OPEN_FROM_MAINMENUE) {
        VC::SetIS_RETURN_FROM_MINIGAME(true);
        VC::CURRENT_SCENE_INDEX = kPauseExitIndex;
        return SwitchTo(kHomeScene);
    }
    LeaveForStory();
    VC::IS_PLAYING_MINIGAME = false;
    // This has to precede SwitchTo, which replaces the value with the home index when the story
    // position is unusable.
    VC::CURRENT_SCENE_INDEX = kPauseExitIndex;
    SwitchTo(PlanScene());
}

void MGUIController::OnBackPressed() {
    if (auto* manager = StoreManager::Instance()) manager->PlayClickSound();
    if (VC::IS_MINIGAME_OPEN_FROM_MAINMENUE) {
        VC::SetIS_RETURN_FROM_MINIGAME(true);
        VC::CURRENT_SCENE_INDEX = kHomeScene;
        SwitchTo(kHomeScene);
    } else {
        LeaveForStory();
        VC::IS_PLAYING_MINIGAME = false;
        SwitchTo(PlanScene());
    }
    VC::LogFBMiniGameSkipEvent();
}

void MGUIController::OnCompletedNext() {
    VC::IS_PLAYING_MINIGAME = false;
    // The dialog's earlier callback switched the camera off, so it is enabled again before
    // leaving.
    ShowCameraAndUI();
    // Raised for both origins and lowered again below for the story, so the flag ends up as it
    // does on the other exits.
    VC::SetIS_RETURN_FROM_MINIGAME(true);
    if (VC::IS_MINIGAME_OPEN_FROM_MAINMENUE) {
        VC::CURRENT_SCENE_INDEX = kHomeScene;
        return SwitchTo(kHomeScene);
    }
    VC::SetIS_RETURN_FROM_MINIGAME(false);
    SwitchTo(PlanScene());
}

void MGUIController::ShowLocalCompletePanel(bool isWin, int playerCount, int opponentCount) {
    auto* manager = StoreManager::Instance();
    if (!manager) return;
    auto& rows = manager->diaperCollectGameKeyValues;
    // A short list grows to four rows; a longer one keeps its extra rows untouched.
    if (rows.size() < 4) rows.resize(4);
    const std::string player = std::to_string(playerCount), opponent = std::to_string(opponentCount);
    rows[0] = {"PLAYER", "COLLECTED DIAPERS"};
    // The winner is listed first: losing 3 to 7 gives OPPONENT 7 here and YOU 3 in the next row.
    rows[1] = isWin ? PKeyValue{"YOU", player} : PKeyValue{"OPPONENT", opponent};
    rows[2] = isWin ? PKeyValue{"OPPONENT", opponent} : PKeyValue{"YOU", player};
    rows[3] = {"OPPONENT", opponent};
}
