// The night level manager's answers to its hub: time-up and game over, pause and resume, the
// rewarded offers, next and retry by reloading the scene.

#include <algorithm>

#include "chapters/common/ChapterFlow.ipp"
#include "chapters/night/Ad_Manager.h"
#include "chapters/night/NC_Level.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "core/FrontendCalls.h"
#include "frontend/LevelCompleteManager.h"
#include "services/AdManager_Intersititial.h"

namespace {
using VC = VariableConstants;
using DT = DialogTypes::Dialog_Type;

NC_DialogUtils* Hub() { return NC_DialogUtils::Instance(); }

void ShowHubDialog(DT type, bool hidePrevious) {
    if (auto* hub = Hub()) hub->ShowDialog(type, hidePrevious);
}

// Hands the three callbacks over to the ad manager. With no ad manager the failure callback runs
// at once, before this returns, with LOAD_ERROR, so callers must have their flags set before they
// call. onStart may be null, as OpenApp and OnLevelUnlocking pass it.
void Rewarded(std::function<void()> onStart, std::function<void(bool)> onClosed, std::function<void(AdFailedType)> onFailed) {
    if (auto* ads = Ad_Manager::Instance())
        ads->ShowRewardedAd(std::move(onStart), std::move(onClosed), std::move(onFailed));
    else if (onFailed)
        onFailed(AdFailedType::LOAD_ERROR);
}
}  // namespace

// Each answer from the hub is turned into one call or a small change of shared flags. There is no
// default branch, so a type not listed here does nothing. The reference manager may be absent,
// which is why the cases that touch it test it first.
void NC_LevelManager::OnNC_DialogUtilsCallback(CT type) {
    auto* refs = NC_ReferenceManager::Instance();
    switch (type) {
        case CT::Type_Positive_B_Click: return OnLevelStart();
        case CT::Type_Level_Complete: return;  // the house's quotes are not in the night scene
        case CT::Type_On_Error:
            if (refs) refs->wasError = true;
            return;
        case CT::Type_Set_Message:
            // With no level object yet there is no step to read, so the text is put off by 0.4
            // seconds. ShowDelayMessage then looks the level object up itself before it writes the
            // message.
            if (!current_level_obj) return Invoke("ShowDelayMessage", 0.4f);
            if (Instruction* step = Step(current_level_instruction); step && refs && refs->currentTaskMsg)
                refs->currentTaskMsg->text = step->instruction_text;
            return;
        case CT::Type_Complete_B_Next: return OnNext();
        case CT::Type_Complete_B_Retry: return OnRetry();
        case CT::Type_Complete_B_Home: return OnLevelExit();
        case CT::Type_Hint_Dialog_B_Yes: return OpenApp();
        case CT::Type_Close_Chating: return OnCloseChating();
        case CT::Type_Unlock_B_Yes: return OnLevelUnlocking();
        case CT::Type_B_Resume: return OnLevelResume();
        case CT::Type_B_Exit: return OnLevelExit();
        case CT::Type_Rating:
            // A missing count reads as 0, so the store page opens but nothing is recorded. From a
            // count of 1 on, the rating is also saved and hasRated is set before the page opens.
            if (wm::PlayerPrefs::GetInt(VC::RATE_COUNT, 0) >= 1) {
                wm::PlayerPrefs::SetInt(VC::RATE, 1);
                if (refs) refs->hasRated = 1;
            }
            return FrontendCalls::RateUs();
        case CT::Type_Close_B_Hint: return OnClosingRatingDialog();
        case CT::Type_Close_B_Rating: return;
        case CT::Type_Close_B_Network: return OnCloseNetworkDialog();
        case CT::Type_Close_B_Moretime_Dialog: return OnCloseMoreTime();
        case CT::Type_Hide_Loading_Dialog:
            if (refs) refs->isTryingToLoadAd = false;
            return;
        case CT::Type_Retry_Loading_Ad: return;
        case CT::Type_Retry_Ad_B_Yes:
        case CT::Type_More_Time_B_Yes: {
            if (refs) {
                // Set before the ad is asked for, because the failure path depends on it:
                // OnAdFailed only opens the network dialog, and closing that dialog ends in game
                // over only while this flag is true.
                refs->isGettingMoreTime = true;
                if (type == CT::Type_Retry_Ad_B_Yes) refs->isTryingToLoadAd = true;
            }
            VC::is_rewarding_2x_coins = false;
            StoreManager::is_showing_coins_ad = false;
            // The ad can end much later, so the callbacks hold a reference and test it before they
            // touch the manager.
            wm::Ref<NC_LevelManager> self(this);
            Rewarded([] { AdManager_Intersititial::IsGettingTime = true; },
                     [self](bool rewarded) {
                         if (!self) return;
                         // A reward only opens the reward dialog here. isGettingMoreTime stays
                         // true until the hub answers with Type_Give_Moretime, which clears it and
                         // lifts the pause. An ad closed without a reward clears the flag itself
                         // and goes on to game over.
                         if (rewarded) return ShowHubDialog(DT::REWARD_D, true);
                         if (auto* r = NC_ReferenceManager::Instance()) r->isGettingMoreTime = false;
                         self->OnGameOver2();
                     },
                     [self](AdFailedType) {
                         if (self) self->OnAdFailed();
                     });
            // The event is sent as soon as the offer is accepted, whatever the ad brings later. A
            // retried ad does not send it again.
            if (type == CT::Type_More_Time_B_Yes)
                VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::EXTRA_TIME);
            return;
        }
        case CT::Type_Retry_Ad_B_No:
        case CT::Type_More_Time_B_No: return OnGameOver2();
        case CT::Type_Give_Moretime:
            if (refs) {
                refs->isGettingMoreTime = false;
                refs->isPaused = false;
            }
            PlayAllAnimations();
            return PlaySounds();
        case CT::Type_B_Pasue: return OnPaused();
    }
}

// ---- time-up and game over ----------------------------------------------------------------------------

void NC_LevelManager::OnGameOver() {
    // A level that is already completed can't fail, so a clock that runs out late changes nothing.
    if (is_current_level_completed) return;
    auto* refs = NC_ReferenceManager::Instance();
    VC::IS_LEVEL_FAILED = true;
    if (refs) ++refs->gameOverCounter;
    if (auto* sounds = SoundManager_Main::Instance()) sounds->StopClockSound();
    if (refs) refs->isPaused = true;
    PauseSounds();
    // The time-up offer is made only while moreTimeCounter is 0. Once it is anything else the
    // player goes directly to the game over panel. Without a reference manager the offer is shown.
    if (refs && refs->moreTimeCounter != 0) return OnGameOver2();
    ShowHubDialog(DT::TIMES_UP_D, true);
}

// Both the time-up and the panel count, so a declined time-up brings an interstitial.
void NC_LevelManager::OnGameOver2() {
    auto* refs = NC_ReferenceManager::Instance();
    if (refs) {
        refs->is_game_over = true;
        ++refs->gameOverCounter;
    }
    // Everything is paused before the game over sound starts, because pausing afterwards would
    // silence that sound too. Further down only the music source and the clock are stopped, which
    // leaves it playing.
    PauseSounds();
    ShowHubDialog(DT::GAME_OVER_D, true);
    auto* sounds = SoundManager_Main::Instance();
    if (sounds) sounds->PlayGameOversSound();
    if (auto* hub = Hub(); hub && hub->btn_skip)
        if (auto* button = hub->btn_skip->GetComponent<wm::Button>()) button->SetInteractable(true);
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::FAILED);
    if (sounds) {
        if (auto* bg = sounds->Source(SoundManager_Main::BG)) bg->Stop();
        sounds->StopClockSound();
    }
    // From a count of 0, a time-up makes it 1 and declining makes it 2, which is even, so the ad
    // shows. If more time was granted and the clock runs out again, that time-up makes 2 and the
    // panel 3, so no ad follows.
    if (refs && refs->gameOverCounter % 2 == 0)
        if (auto* ads = Ad_Manager::Instance()) ads->ShowAdmobIneterstitial();
}

// ---- pause and resume ---------------------------------------------------------------------------------

void NC_LevelManager::OnPaused() {
    auto* refs = NC_ReferenceManager::Instance();
    if (refs) refs->isPaused = true;
    PauseAllAnimations();
    // The animations stop in any case, but the sounds are paused only when the hub itself says it
    // is paused.
    if (auto* hub = Hub(); hub && hub->isPaused) PauseSounds();
}

void NC_LevelManager::OnLevelResume() {
    if (auto* refs = NC_ReferenceManager::Instance()) refs->isPaused = false;
    PlayAllAnimations();
    ResumeTimer();
    // The low music volume is kept in the shared value and then copied to the source before the
    // music starts. The shared value changes even when there is no sound manager.
    VC::current_bg_sound_volume = 0.02f;
    if (auto* sounds = SoundManager_Main::Instance()) {
        if (auto* bg = sounds->Source(SoundManager_Main::BG)) bg->volume = VC::current_bg_sound_volume;
        sounds->PlayBGSound();
    }
    chapter_flow::CloseCrossPromotion();
    PlaySounds();
}

// ---- next and retry from the hub's dialogs ----------------------------------------------------------------

// The hub's own complete dialog: the plan moves on as after the level-complete screen.
void NC_LevelManager::OnNext() {
    previousLevel = currentLevel;
    wm::PlayerPrefs::SetInt("isNextLevel", 1);
    wm::PlayerPrefs::SetInt("isRetring", 0);
    // When an advance is already pending the next level starts directly. Only otherwise does the
    // level's completion go through OnCompletNxt.
    if (is_advance_pending_) return StartNextLevel();
    OnCompletNxt();
}

// The same level again after a reload; the story position and the completed record stay.
void NC_LevelManager::OnRetry() {
    // All sounds are stopped before the music is started again. In the other order the music would
    // be stopped with the rest.
    StopSounds();
    previousLevel = currentLevel;
    if (auto* sounds = SoundManager_Main::Instance()) sounds->PlayBGSound();
    if (auto* refs = NC_ReferenceManager::Instance()) refs->isRetrying = true;
    // The level number and the retry mark go to the saved preferences before the scene is loaded
    // again. They must be written ahead of LoadCurrentScene. OnNext writes 0 under the same retry
    // key.
    wm::PlayerPrefs::SetInt("currentLevel5", currentLevel);
    wm::PlayerPrefs::SetInt("isRetring", 1);
    LoadCurrentScene();
}

// ---- the rewarded offers ----------------------------------------------------------------------------------

void NC_LevelManager::OpenApp() {
    // Answers the hint dialog that OnHintClick opened with the game paused. A reward swaps the
    // hint button for the footsteps. Closed with or without a reward, the ad ends in play again. A
    // failed ad leaves the pause in place until the network dialog is closed.
    wm::Ref<NC_LevelManager> self(this);
    Rewarded(nullptr,
             [self](bool rewarded) {
                 if (!self) return;
                 auto* refs = NC_ReferenceManager::Instance();
                 if (rewarded && refs) {
                     SetShown(refs->hintButton, false);
                     SetShown(refs->footSteps, true);
                 }
                 if (refs) refs->isPaused = false;
                 self->ResumeTimer();
                 self->PlaySounds();
             },
             [self](AdFailedType) {
                 if (self) self->OnAdFailed();
             });
}

void NC_LevelManager::OnLevelUnlocking() {
    // Marks a skip as under way. RewardedSkipDone and SkipDeclined clear the mark, and
    // OnCloseMoreTime reads it to end in game over. isGettingMoreTime is cleared next to it so
    // that closing the network dialog after a failed skip ad isn't taken for a failed more-time
    // ad.
    VC::is_unlocking_next_level = true;
    if (auto* refs = NC_ReferenceManager::Instance()) refs->isGettingMoreTime = false;
    StoreManager::is_showing_coins_ad = false;
    VC::is_rewarding_2x_coins = false;
    wm::Ref<NC_LevelManager> self(this);
    Rewarded(nullptr,
             [self](bool rewarded) {
                 if (!self) return;
                 if (rewarded) return self->RewardedSkipDone();
                 self->SkipDeclined();
             },
             [self](AdFailedType) {
                 if (self) self->OnAdFailed();
             });
}

// A skip ad closed without its reward: game over after a failed level, else back to where the
// player was; the clock stops only under the pause menu.
void NC_LevelManager::SkipDeclined() {
    VC::is_unlocking_next_level = false;
    if (VC::IS_LEVEL_FAILED) return OnGameOver2();
    auto* refs = NC_ReferenceManager::Instance();
    // Without a reference manager the player counts as not paused, so the message canvas and pause
    // menu are hidden and time runs at 1.
    const bool paused = refs && refs->isPaused;
    if (auto* hub = Hub()) {
        SetShown(hub->MsgCanvas, paused);
        SetShown(hub->PauseMenu, paused);
    }
    wm::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

// The rewarded skip goes directly to the complete dialog without walking through the remaining
// steps. The other dialogs are hidden first, since hiding them afterwards would take the complete
// dialog away as well.
void NC_LevelManager::RewardedSkipDone() {
    VC::is_unlocking_next_level = false;
    if (auto* hub = Hub()) hub->HideAllDialogs(true);
    VC::IS_FIRST_LEVEL = false;
    VC::IS_SHOW_SKIP_LEVEL = true;
    ShowCompleteDialog();
}

// Shared by all three rewarded offers. The dialog beneath is kept, and what happens next is
// decided in OnCloseNetworkDialog from the flags the offer left behind.
void NC_LevelManager::OnAdFailed() { ShowHubDialog(DT::NETWORK_D, false); }

// ---- closing dialogs --------------------------------------------------------------------------------------

void NC_LevelManager::OnCloseMoreTime() {
    auto* refs = NC_ReferenceManager::Instance();
    // Closing the dialog counts as giving up only while a more-time ad or a skip is under way.
    // With both flags false it does nothing. With either one true, both are cleared and the game
    // is over.
    if (!(refs && refs->isGettingMoreTime) && !VC::is_unlocking_next_level) return;
    if (refs) refs->isGettingMoreTime = false;
    VC::is_unlocking_next_level = false;
    OnGameOver2();
}

// A completed level never resumes; an advance that found no network is tried again.
void NC_LevelManager::OnCloseNetworkDialog() {
    auto* refs = NC_ReferenceManager::Instance();
    // The checks run in order of weight: a failed more-time ad ends the game, then an owed advance
    // is tried, then a finished level stays finished. Only when none of these holds does play
    // resume.
    if (refs && refs->isGettingMoreTime) {
        refs->isGettingMoreTime = false;
        return OnGameOver2();
    }
    // The flag is read and cleared before StartNextLevel runs, so if that call sets it again the
    // new value is kept for the next close.
    if (std::exchange(advanceOwed_, false)) return StartNextLevel();
    if (is_current_level_completed || (refs && refs->is_game_over)) return;
    if (refs) refs->isPaused = false;
    ResumeTimer();
    PlaySounds();
}

void NC_LevelManager::OnHintClick() {
    if (auto* refs = NC_ReferenceManager::Instance()) refs->isPaused = true;
    chapter_flow::PauseTimerNow();
    PauseSounds();
    ShowHubDialog(DT::HINT_D, true);
}

// Despite its name this answers the closing of the hint dialog, Type_Close_B_Hint, and undoes the
// pause from OnHintClick. Type_Close_B_Rating does not come here.
void NC_LevelManager::OnClosingRatingDialog() {
    if (auto* refs = NC_ReferenceManager::Instance()) refs->isPaused = false;
    PlaySounds();
    ResumeTimer();
}

// The level-complete screen's no-thanks: an interstitial online, else its Next again.
void NC_LevelManager::ShowAdOrRate() {
    if (VC::IsNetworkAvailable()) {
        VC::isGivingRewardfromInterstitialAd = false;
        if (auto* ads = Ad_Manager::Instance()) ads->ShowAdmobIneterstitial();
        return;
    }
    if (auto* screen = LevelCompleteManager::Instance(); screen && screen->btn_next) screen->btn_next->SetActive(true);
}

// ---- sounds and the store ---------------------------------------------------------------------------------

void NC_LevelManager::OnSoundClick() {
    if (auto* sounds = SoundManager_Main::Instance()) sounds->PlayClickSound2();
}

void NC_LevelManager::PlayTikTokSound() {
    if (auto* sounds = SoundManager_Main::Instance()) sounds->PlayClockSound();
}

void NC_LevelManager::HideLoadingsDialog() {
    if (auto* hub = Hub()) hub->HideLoadingsDialog();
}

void NC_LevelManager::OncurrencyPoped() {
    showPauseDialog = false;
    if (auto* hub = Hub()) hub->OnButtonPause(false);
}

void NC_LevelManager::PauseSounds() {
    if (auto* sounds = SoundManager_Main::Instance()) sounds->PauseAllSounds();
}

void NC_LevelManager::PlaySounds() {
    if (auto* sounds = SoundManager_Main::Instance()) sounds->PlayAllSounds();
}

void NC_LevelManager::StopSounds() {
    if (auto* sounds = SoundManager_Main::Instance()) sounds->StopAllSounds();
}
