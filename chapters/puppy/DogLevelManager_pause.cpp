// The puppy controller's pause (the level machine's: it keeps the time scale at 1, so delayed
// calls and throws in the air run on), the dialogs' closing and the network, rate and
// more-games dialogs.

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "core/CountDownTimer.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/AppRating.h"
#include "player/UIManager.h"
#include "services/AdManager_Intersititial.h"

using VC = VariableConstants;

namespace {
void Click() {
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlayClickSound();
}
}  // namespace

void DogLevelManager::PauseGame() {
    if (Refs()) OnButtonPause();
}

// Puts back the camera's far value held in UIManager, so that value has to be stored before the
// panel changes it.
void DogLevelManager::OnEventsPanelClosed() {
    if (auto* ui = UIManager::Instance()) ui->ChangeCameraFarValue(UIManager::previous_cam_far_val);
}

// The canvas stays on, and the network and more-games dialogs are not in this list: their own
// replies close them. CloseAllDialogs goes further and hides the canvas as well.
void DogLevelManager::HideAllDialogs() {
    auto* refs = Refs();
    if (!refs) return;
    for (auto* dialog : {&refs->pause_dialog, &refs->rate_dialog, &refs->game_over_dialog, &refs->complete_dialog,
                         &refs->reward_dialog, &refs->times_up_dialog, &refs->skip_dialog, &refs->msg_dialog})
        SetShown(*dialog, false);
}

void DogLevelManager::CloseAllDialogs() {
    HideAllDialogs();
    if (auto* refs = Refs()) SetShown(refs->msgCanvas, false);
}

// The order of the tests decides what the reply means: a pending request for more time or a level
// unlock goes first, then a finished level's advance, and only a level still in play is resumed.
void DogLevelManager::OnNetwork_D_Yes() {
    auto* refs = Refs();
    if (refs->isGettingMoreTime || VC::is_unlocking_next_level) {
        // Both requests are cleared before OnGameOver2 is called, so the next reply is not taken
        // for the same request again.
        refs->isGettingMoreTime = false;
        VC::is_unlocking_next_level = false;
        return OnGameOver2();
    }
    SetShown(refs->network_dialog, false);
    // A finished level's advance is tried again; the level itself never resumes.
    if (advanceOwed_ || refs->is_current_level_completed) {
        if (advanceOwed_) GoToSavedPosition();
        return;
    }
    auto* manager = StoreManager::Instance();
    if (manager && manager->level_complete_panel && manager->level_complete_panel->activeSelf())
        SetShown(refs->msgCanvas, false);
    // After a lost game the dialog closes but play does not resume, and the canvas stays unless
    // the level-complete panel was active above.
    if (refs->isGameOvered) return;
    SetShown(refs->msgCanvas, false);
    Resume();
}

void DogLevelManager::Rate_D_Yes() {
    auto* refs = Refs();
    SetShown(refs->rate_dialog, false);
    // The rating is recorded as given only when the saved count is above zero, but RateUs is
    // called either way.
    if (wm::PlayerPrefs::GetInt(VC::RATE_COUNT, 0) > 0) {
        wm::PlayerPrefs::SetInt(VC::RATE, 1);
        refs->hasRated = 1;
    }
    AppRating::RateUs();
}

void DogLevelManager::Rate_D_No() {
    auto* refs = Refs();
    Click();
    refs->rateIncrimentor += 1;
    // The gap grows with each refusal: with rateIncrimentor at 0, the first adds 1 + 4 = 5 to the
    // next rating point and the second adds 2 + 4 = 6.
    refs->next_ratePoint += refs->rateIncrimentor + 4;
    SetShown(refs->rate_dialog, false);
}

void DogLevelManager::OnMoreGamesYes() {
    Click();
    SetShown(Refs()->more_games_dialog, false);
    AppRating::MoreGames();
}

void DogLevelManager::OnMoreGamesNo() {
    Click();
    SetShown(Refs()->more_games_dialog, false);
}
