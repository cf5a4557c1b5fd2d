// The puppy controller's pause and resume, the store's pauses, the dialogs' closing and the
// network, rate and more-games dialogs. Pausing keeps the time scale at 1: delayed calls and
// throws in the air run on.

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
#include "frontend/StorePanel.h"
#include "player/UIManager.h"
#include "services/AdManager_Intersititial.h"

using VC = VariableConstants;

namespace {
void Click() {
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlayClickSound();
}

void SetFarPlane(float far) {
    if (auto* ui = UIManager::Instance()) ui->ChangeCameraFarValue(far);
}
}  // namespace

void DogLevelManager::PauseGame() {
    auto* refs = Refs();
    if (!refs || refs->is_current_level_completed) return;
    FreezeDog(true);
    Click();
    isPaused = true;
    if (auto* timer = CountDownTimer::Instance()) timer->PauseTimer();
    auto* sounds = SoundsManager_Puppy::Instance();
    if (sounds && sounds->bgSound) sounds->bgSound->Stop();
    CloseAllDialogs();
    if (showPauseDialog) {
        SetShown(refs->msgCanvas, true);
        SetShown(refs->pause_dialog, true);
    }
    if (sounds) sounds->SetValume(true);
}

void DogLevelManager::ResumeGame() {
    wm::Ref<DogLevelManager> self(this);
    auto resume = [self] {
        if (!self) return;
        auto* refs = Refs();
        if (auto* timer = CountDownTimer::Instance()) timer->PlayTimer();
        VC::current_bg_sound_volume = 0.02f;
        if (auto* sounds = SoundsManager_Puppy::Instance()) {
            if (sounds->bgSound) sounds->bgSound->volume = VC::current_bg_sound_volume;
            sounds->PlayBGSound();
        }
        self->isPaused = false;
        self->FreezeDog(false);
        if (refs) {
            SetShown(refs->pause_dialog, false);
            SetShown(refs->msgCanvas, false);
        }
        if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->SetValume(false);
        self->showPauseDialog = true;
    };
    auto* ads = AdManager_Intersititial::Instance();
    if (!ads || !showPauseDialog) return resume();
    Click();
    ads->ShowInterAd(resume);
}

void DogLevelManager::OncurrencyPoped() {
    showPauseDialog = false;
    PauseGame();
}

void DogLevelManager::OnStoreButtonClick() {
    wm::Ref<DogLevelManager> self(this);
    StorePanel::OnCoinsGiven.Unsubscribe(coinsSubscription_);
    coinsSubscription_ = StorePanel::OnCoinsGiven.Subscribe([self] { if (self) self->OnCoinsCollected(); }, this);
    StoreManager::OnCloseEvent = [self] {
        if (self) self->OnCloseStore();
    };
    closeStoreHeld_ = true;
    showPauseDialog = false;
    PauseGame();
    auto* manager = StoreManager::Instance();
    if (!manager) return;
    SetFarPlane(5);
    manager->ShowStoreCanvas(true, false);
}

void DogLevelManager::OnCloseStore() {
    showPauseDialog = false;
    ResumeGame();
    if (auto* ui = UIManager::Instance()) ui->ChangeCameraFarValue(UIManager::previous_cam_far_val);
}

void DogLevelManager::CloseAllDialogs() {
    auto* refs = Refs();
    if (!refs) return;
    for (auto* dialog : {&refs->pause_dialog, &refs->rate_dialog, &refs->game_over_dialog, &refs->complete_dialog,
                         &refs->reward_dialog, &refs->times_up_dialog, &refs->skip_dialog, &refs->msg_dialog,
                         &refs->pause_dialog, &refs->msgCanvas})
        SetShown(*dialog, false);
}

void DogLevelManager::OnNetwork_D_Yes() {
    auto* refs = Refs();
    if (refs->isGettingMoreTime || VC::is_unlocking_next_level) {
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
    if (refs->isGameOvered) return;
    SetShown(refs->msgCanvas, false);
    Resume();
}

void DogLevelManager::Rate_D_Yes() {
    auto* refs = Refs();
    SetShown(refs->rate_dialog, false);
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
