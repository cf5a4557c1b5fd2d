// The puppy controller's completion (once per level), the hand-over to the level-complete
// screen, the story advance by reloading the scene, replay, home and the play screen's HUD.

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/MsgArrayPuppy.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "core/CountDownTimer.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "frontend/TaskListManager.h"
#include "player/ChatingDialog3D.h"
#include "player/rig/SmoothMouseLook.h"
#include "services/AdManager_Intersititial.h"
#include "services/HouseAdServerData.h"

using VC = VariableConstants;

namespace {
constexpr int kHomeScene = 8;

// The level ids of the current story plan, or null without a store manager or with a plan number
// out of range. The pointer leads into the manager's own list, so use it at once and do not keep
// it. The position inside the plan is not checked here.
const std::vector<int>* PlanIds() {
    auto* manager = StoreManager::Instance();
    const int plan = VC::CURRENT_STORY_LEVEL;
    if (!manager || plan < 0 || plan >= static_cast<int>(manager->level_plans.size())) return nullptr;
    return &manager->level_plans[static_cast<size_t>(plan)].level_ids;
}

// Plan and position within it are saved as a pair, since the position means nothing without its
// plan.
void SavePosition() {
    wm::PlayerPrefs::SetInt(VC::current_plan_key, VC::CURRENT_STORY_LEVEL);
    wm::PlayerPrefs::SetInt(VC::current_plan_level_key, VC::CURRENT_LEVEL_ID_OF_LP);
}

// Goes through the store manager's switch when there is one, and loads the scene directly
// otherwise.
void LoadScene(int scene) {
    if (auto* manager = StoreManager::Instance())
        manager->SwitchScene(VC::CURRENT_SCENE_INDEX, scene);
    else
        wm::SceneManager::LoadScene(scene);
}

void HideCrossPromotion() {
    if (auto* ads = AdManager_Intersititial::Instance(); ads && ads->houseAdServerData) ads->houseAdServerData->DisableAd(false);
}
}  // namespace

// ---- completion --------------------------------------------------------------------------------------

void DogLevelManager::CompleteLevel() {
    auto* refs = Refs();
    if (!refs || refs->is_current_level_completed) return;  // a level completes once
    // A delayed completion that comes under a dialog counts once play resumes.
    if (isPaused && !VC::IS_SHOW_SKIP_LEVEL) {
        completionOwed_ = true;
        return;
    }
    // Set before the rest runs, so a second call stops at the test above and can't repeat the
    // sound, the saved progress or the delayed hand-over.
    refs->is_current_level_completed = true;
    SetShown(refs->hintButton, false);
    if (auto* timer = CountDownTimer::Instance()) timer->PauseTimer();
    auto* sounds = SoundsManager_Puppy::Instance();
    if (sounds && sounds->bgSound) sounds->bgSound->Stop();
    CloseAllDialogs();
    if (refs->currentTaskMsg) refs->currentTaskMsg->text = "Done!";
    if (auto* tasks = TaskListManager::Instance()) tasks->SetLasTaskCompleted();
    if (sounds) sounds->PlayLevelCompleteSound();
    // Progress only moves up: finishing level 4 with the maximum at 4 stores 5, while replaying
    // level 2 with the maximum at 5 changes nothing.
    if (VC::current_level_id >= refs->MaxCompletedLevel) {
        refs->MaxCompletedLevel = VC::current_level_id + 1;
        wm::PlayerPrefs::SetInt(VC::COMPLETED_LEVEL_PUPPY, refs->MaxCompletedLevel);
    }
    if (refs->MaxCompletedLevel >= refs->maxLevelNo) UnlockNextChapter();
    if (auto* manager = StoreManager::Instance()) manager->InitCompleteParticles();
    // A skipped level waits 0.2 seconds for the completion screen, a played one 3 seconds.
    // OnLevelComplete is reached by its name, so a rename must be made here too.
    Invoke("OnLevelComplete", VC::IS_SHOW_SKIP_LEVEL ? 0.2f : 3.0f);
}

// The unlock key is written before the text is looked for, so a holder without the finish text
// still unlocks the chapter. The last chapter has nothing to unlock and gets the badge text
// instead.
void DogLevelManager::UnlockNextChapter() {
    auto* refs = Refs();
    const bool next = VC::CURRENT_CHAPTER < VC::CHAPTER_COUNT;
    if (next) wm::PlayerPrefs::SetInt(VC::CHAPTERS[4], 1);
    if (!refs || !refs->game_finsh_d_msg_text) return;
    refs->game_finsh_d_msg_text->text =
        next ? "Congratulations! You have unlocked the next chapter of Wendmoor."
             : "Congratulations! You have achieved Silver Badge as a Mother. \nStay updated for more levels coming soon.";
}

// Second half of the completion, run by the delay in CompleteLevel: it silences the level's
// running sounds, clears the view and opens the level-complete screen.
void DogLevelManager::OnLevelComplete() {
    auto* refs = Refs();
    if (auto* sounds = SoundsManager_Puppy::Instance()) {
        sounds->StopPreviousSound();
        sounds->StopFpsPositionSound();
        sounds->StopMSound();
        sounds->StopPuppyFootsSound();
        sounds->StopPuppyFootsSound2();
        sounds->StopClockSound();
    }
    CloseAllDialogs();
    ShowCFCanvas();
    // Has to follow CloseAllDialogs, which closes the message canvas as well.
    SetShown(refs->msgCanvas, true);
    Show_LC_Dialog();
    // Sent while the story position still names the finished level; onCompleteNextNew moves it on
    // later.
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::PASS);
}

void DogLevelManager::Show_LC_Dialog() {
    auto* refs = Refs();
    auto* manager = StoreManager::Instance();
    if (!manager || !refs) return;
    const int level = VC::current_level_id;
    // A level without an entry in levels_time passes -1 as its time instead of reading past the
    // list.
    const float time = level >= 0 && level < static_cast<int>(refs->levels_time.size())
                           ? refs->levels_time[static_cast<size_t>(level)]
                           : -1;
    // The screen calls back later, so each callback tests this reference and does nothing once the
    // controller is gone.
    wm::Ref<DogLevelManager> self(this);
    manager->ShowCompleteDialog(
        level, time, [self] { if (self) self->ShowGameFinishParticles(true, false); }, nullptr,
        [self] { if (self) self->ShowAdOrRate(); }, [self] { if (self) self->OnCompletNxt(); }, nullptr);
}

void DogLevelManager::OnLCStart() { ShowGameFinishParticles(true, false); }

// Puts the loading panel up first and leaves the advance to onCompleteNextNew 0.3 seconds later,
// so the panel covers the change of level.
void DogLevelManager::OnCompletNxt() {
    auto* manager = StoreManager::Instance();
    if (manager) manager->ShowLoadingPanel2();
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlayClickSound2();
    Invoke("onCompleteNextNew", 0.3f);
    if (manager) manager->DestroyCompleteParticles();
}

// ---- the story advance -------------------------------------------------------------------------------

void DogLevelManager::onCompleteNextNew() {
    HideGameFinishParticles(true, false);
    const std::vector<int>* ids = PlanIds();
    if (!ids) return;
    VC::CURRENT_LEVEL_ID_OF_LP += 1;
    if (VC::CURRENT_LEVEL_ID_OF_LP >= static_cast<int>(ids->size())) return PlayNextLevel();
    SavePosition();
    GoToSavedPosition();
}

// Enters the position the story variables now hold, without moving them, so it can be called again
// after a network failure without skipping a level. The position must lie inside the plan, as
// onCompleteNextNew has made sure.
void DogLevelManager::GoToSavedPosition() {
    auto* refs = Refs();
    auto* manager = StoreManager::Instance();
    const std::vector<int>* ids = PlanIds();
    if (!manager || !ids || !refs) return;
    if (!VC::IsNetworkAvailable()) {
        // The network dialog's OK tries again; the finished level never resumes.
        advanceOwed_ = true;
        // Closed first because this also closes the message canvas, which the network dialog then
        // needs shown.
        CloseAllDialogs();
        SetShown(refs->msgCanvas, true);
        SetShown(refs->network_dialog, true);
        return;
    }
    advanceOwed_ = false;
    const int entry = (*ids)[static_cast<size_t>(VC::CURRENT_LEVEL_ID_OF_LP)];
    const int type = manager->level_plans[static_cast<size_t>(VC::CURRENT_STORY_LEVEL)].type;
    // An entry of 100 or more carries its scene in the hundreds: 402 gives 402 / 100 = scene 4. A
    // smaller entry such as 7 names no scene, so the plan's type is taken as the scene number.
    const int scene = entry >= 100 ? entry / 100 : type;
    // A level of another scene leaves here, before the puppy's own keys are written.
    if (scene != wm::SceneManager::GetActiveScene().buildIndex()) return manager->SwitchScene(scene);
    SavePosition();
    // These keys outlive the reload: the first holds the plan's entry as it stands, the second
    // marks the load as an advance.
    wm::PlayerPrefs::SetInt("CurrentLevelOfDog", entry);
    wm::PlayerPrefs::SetInt("isNextLevel", 1);
    if (entry < 100 && AdManager_Intersititial::Instance()) manager->ShowLoadingPanel2();
    LoadScene(kPuppyScene);
}

// The new plan starts at position 0. Both values are saved before the bonus scene is opened, so
// the story is already at the next plan if play ends there.
void DogLevelManager::PlayNextLevel() {
    VC::CURRENT_LEVEL_ID_OF_LP = 0;
    VC::CURRENT_STORY_LEVEL += 1;
    SavePosition();
    if (auto* manager = StoreManager::Instance()) manager->SwitchBonusScene();
}

// ---- the dialogs' next, replay and home --------------------------------------------------------------

void DogLevelManager::OnCompleteNext() {
    auto* refs = Refs();
    auto* sounds = SoundsManager_Puppy::Instance();
    if (sounds) {
        sounds->PlayClickSound2();
        sounds->PlayBGSound();
    }
    SetShown(refs->complete_dialog, false);
    SetShown(refs->msgCanvas, false);
    NextLevel();
}

// Reloads the active scene with the current level id as it stands. Unlike onCompleteNextNew, it
// neither reads the plan nor moves the story position.
void DogLevelManager::NextLevel() {
    wm::PlayerPrefs::SetInt("CurrentLevelOfDog", VC::current_level_id);
    wm::PlayerPrefs::SetInt("isNextLevel", 1);
    if (auto* manager = StoreManager::Instance()) manager->SwitchScene(wm::SceneManager::GetActiveScene().buildIndex());
}

// Serves both the completion and the game-over dialog, so it closes the two of them. It needs the
// scene's holder.
void DogLevelManager::OnCompleteRetry() {
    auto* refs = Refs();
    auto* sounds = SoundsManager_Puppy::Instance();
    if (sounds) sounds->PlayClickSound2();
    SetShown(refs->complete_dialog, false);
    SetShown(refs->game_over_dialog, false);
    SetShown(refs->msgCanvas, false);
    if (sounds) {
        // The stop comes first, or it would also silence the background music started next.
        sounds->StopAllSounds();
        sounds->PlayBGSound();
    }
    if (auto* manager = StoreManager::Instance()) manager->ShowLoadingPanel2();
    // The retry is marked twice: in the holder for the scene still running, and in the preferences
    // so that the mark outlives the reload.
    refs->isRetrying = true;
    wm::PlayerPrefs::SetInt("isRetring", 1);
    ReplayLevel();
}

void DogLevelManager::ReplayLevel() {
    auto* refs = Refs();
    // CompleteLevel returns at once while this is set, so a replayed level must start with it
    // cleared.
    if (refs->is_current_level_completed) refs->is_current_level_completed = false;
    // The level played, whether the ladder moved on past it or a skip left it.
    wm::PlayerPrefs::SetInt("CurrentLevelOfDog", VC::current_level_id);
    if (AdManager_Intersititial::Instance()) LoadScene(kPuppyScene);
}

// Leaves for the home scene from the pause or the game-over dialog, and needs the scene's holder.
// From maxLevelNo on, the finish particles are taken down too, with the cross-promotion switched
// off.
void DogLevelManager::HomeLevel() {
    auto* refs = Refs();
    auto* sounds = SoundsManager_Puppy::Instance();
    if (sounds) sounds->PlayClickSound2();
    if (currentLevel >= refs->maxLevelNo) HideGameFinishParticles(false, false);
    SetShown(refs->pause_dialog, false);
    SetShown(refs->msgCanvas, false);
    SetShown(refs->game_over_dialog, false);
    if (sounds) {
        sounds->StopAllSounds();
        sounds->PlayAllSounds();
        sounds->PlayBGSound();
    }
    isPaused = false;
    LoadScene(kHomeScene);
}

// ---- the play screen's HUD ----------------------------------------------------------------------------

void DogLevelManager::ShowGameFinishParticles(bool is_for_level_complete, bool is_main_camera_off) {
    auto* refs = Refs();
    if (!refs) return;
    if (is_main_camera_off) {
        SetShown(refs->fpsCamera, false);
    } else {
        // With the main camera kept, the look is enabled and set so that rotationX stays and the
        // other angle returns to 0; the weapon camera goes a second later.
        if (auto* look = Look()) {
            look->SetEnabled(true);
            look->SetAngles(look->rotationX, 0);
        }
        Invoke("HideWeaponCam", 1);
    }
    for (auto* canvas : {&refs->canvas_cf, &refs->canvas_mini_map, &refs->msgCanvas, &refs->canvas_fps})
        SetShown(*canvas, false);
    if (is_for_level_complete) return;
    SetShown(refs->particlesCamera, true);
    SetShown(refs->canvas_particles, true);
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlaySoundAtPlayerPosition(sounds->game_end_sound, 0.9f);
}

// Gives back the four canvases that ShowGameFinishParticles hid. A false `val` also switches the
// cross-promotion off, and is_main_camera_off picks what returns: the weapon camera alone when
// false, the player's camera when true, with the chat's camera then turned off.
void DogLevelManager::HideGameFinishParticles(bool val, bool is_main_camera_off) {
    auto* refs = Refs();
    if (!refs) return;
    if (!val) HideCrossPromotion();
    for (auto* canvas : {&refs->canvas_cf, &refs->canvas_mini_map, &refs->msgCanvas, &refs->canvas_fps})
        SetShown(*canvas, true);
    SetShown(refs->canvas_particles, false);
    SetShown(refs->particlesCamera, false);
    if (!is_main_camera_off) {
        SetShown(refs->weaponCamera, true);
        return;
    }
    if (auto* first = References::Slot(refs->fpsCamera, 0)) first->SetActive(true);
    SetShown(refs->fpsCamera, true);
    auto* manager = StoreManager::Instance();
    auto* chat = manager && manager->chat_dialog ? manager->chat_dialog->GetComponent<ChatingDialog3D>() : nullptr;
    if (chat) SetShown(chat->chatCame, false);
}

void DogLevelManager::HideWeaponCam() {
    auto* refs = Refs();
    if (!refs) return;
    SetShown(refs->weaponCamera, false);
    SetShown(refs->canvas_particles, false);
}

void DogLevelManager::SetLevelCompleteMsg() {
    auto* refs = Refs();
    auto* texts = MsgArrayPuppy::Instance();
    if (!refs || !refs->msgTxt_complete || !texts) return;
    const int i = GenerateRandomId(3, 20);
    // The list may be shorter than the drawn index; the message then keeps its earlier text.
    if (i < static_cast<int>(texts->level_complete_msgs.size())) refs->msgTxt_complete->text = texts->level_complete_msgs[static_cast<size_t>(i)];
}

int DogLevelManager::GenerateRandomId(int min, int max) { return wm::Random::Range(min, max); }

void DogLevelManager::SetCoinsSystem() {
    auto* refs = Refs();
    const int level = VC::current_level_id;
    // Keeps the level inside levels_time, which supplies the time the reward is measured against.
    if (!refs || level < 0 || level >= static_cast<int>(refs->levels_time.size())) return;
    VC::total_user_coins = wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, 0);
    const float total = refs->levels_time[static_cast<size_t>(level)];
    // The share of time left is worth up to 30 coins, and the cast drops the fraction, so the
    // saved amount is a multiple of 10. With half the time left the share adds 15; if FIXED_COINS
    // were 50, that gives 65 / 10 = 6.5, cut to 6 and saved as 60.
    VC::coinsMultiplyer = static_cast<int>((VC::FIXED_COINS + VC::REMAINING_TIME / total * 30) / 10);
    VC::SaveLevelCoins(level + 51, VC::coinsMultiplyer * 10);
}
