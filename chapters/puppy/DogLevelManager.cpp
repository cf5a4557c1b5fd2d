// The puppy controller's start, story opening and method table.

#include "chapters/puppy/DogLevelManager.h"

#include <memory>
#include <utility>

#include "chapters/common/StoryPosition.h"
#include "chapters/house/EnvironmentManager.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"

#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/IntArrayPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "frontend/KeysUIController.h"
#include "frontend/StorePanel.h"
#include "player/FPSPlayer.h"
#include "player/rig/SmoothMouseLook.h"
#include "services/AdManager_Intersititial.h"
#include "services/HouseAdServerData.h"

WM_REGISTER_COMPONENT(DogLevelManager)

using VC = VariableConstants;

namespace {
void SetHandCameraNear(float nearPlane) {
    auto* refs = DogLevelManager::Refs();
    // Without the holder, the weapon camera or its Camera component the near plane simply stays as
    // it was.
    if (!refs || !refs->weaponCamera) return;
    if (auto* camera = refs->weaponCamera->GetComponent<wm::Camera>()) camera->nearClipPlane = nearPlane;
}
}  // namespace

// Delayed calls find their method by these strings, so a renamed method must keep its string or
// have the callers changed with it. For example, SetupChatings reaches ShowChating through the
// text alone.
void DogLevelManager::BindMethods(wm::MethodTable& t) {
    using D = DogLevelManager;
    // Delayed calls of the start, the ladder and the advance.
    t.Add("SetupEnvironment", &D::SetupEnvironment);
    t.Add("SetCameraNear", &D::SetCameraNear);
    t.Add("SetupChatings", &D::SetupChatings);
    t.Add("SetupRankdetails", &D::SetupRankdetails);
    t.Add("ShowChating", &D::ShowChating);
    t.Add("StartChating", &D::StartChating);
    t.Add("ShowChatEndAd", &D::ShowChatEndAd);
    t.Add("CompleteLevel", &D::CompleteLevel);
    t.Add("OnLevelComplete", &D::OnLevelComplete);
    t.Add("onCompleteNextNew", &D::onCompleteNextNew);
    t.Add("HideWeaponCam", &D::HideWeaponCam);
    t.Add("SetDogPos", &D::SetDogPos);
    t.Add("DogChaseBoneEvent", &D::DogChaseBoneEvent);
    // Buttons of the play screen and its dialogs.
    t.Add("OnMsgDialogOkay", &D::OnMsgDialogOkay);
    t.Add("ThrowAnimationHandler", &D::ThrowAnimationHandler);
    t.Add("ThrowBone", &D::ThrowBone);
    t.Add("ApplyBandage", &D::ApplyBandage);
    t.Add("ShowCFCanvas", &D::ShowCFCanvas);
    t.Add("HideCFCanvas", &D::HideCFCanvas);
    t.Add("EnableLevel5InteractAbles", &D::EnableLevel5InteractAbles);
    t.Add("OnCompleteNext", &D::OnCompleteNext);
    t.Add("OnCompleteRetry", &D::OnCompleteRetry);
    t.Add("HomeLevel", &D::HomeLevel);
    t.Add("TimesUp_D_Yes", &D::TimesUp_D_Yes);
    t.Add("TimesUp_D_No", &D::TimesUp_D_No);
    t.Add("Onreward_D_Okay", &D::Onreward_D_Okay);
    t.Add("OnGameOverDSkip", &D::OnGameOverDSkip);
    t.Add("Skip_D_Yes", &D::Skip_D_Yes);
    t.Add("Skip_D_No", &D::Skip_D_No);
    t.Add("OnHintClick", &D::OnHintClick);
    t.Add("Hint_D_Yes", &D::Hint_D_Yes);
    t.Add("Hint_D_No", &D::Hint_D_No);
    t.Add("Retry_D_Yes", &D::Retry_D_Yes);
    t.Add("Retry_D_No", &D::Retry_D_No);
    t.Add("OnRetryLoadingFailed", &D::OnRetryLoadingFailed);
    t.Add("PauseGame", &D::PauseGame);
    t.Add("ResumeGame", &D::ResumeGame);
    t.Add("OnStoreButtonClick", &D::OnStoreButtonClick);
    t.Add("OnStoreRewardButtonClick", &D::OnStoreRewardButtonClick);
    t.Add("OnCloseStore", &D::OnCloseStore);
    t.Add("PauseListner", &D::PauseListner);
    t.Add("SetStoreTextures", &D::SetStoreTextures);
    t.Add("SetMotherStoreTextures", &D::SetMotherStoreTextures);
    t.Add("OnNetwork_D_Yes", &D::OnNetwork_D_Yes);
    t.Add("Network_Click_Ok", &D::Network_Click_Ok);
    t.Add("OnTimesupD_Yes", &D::OnTimesupD_Yes);
    t.Add("Rate_D_Yes", &D::Rate_D_Yes);
    t.Add("Rate_D_No", &D::Rate_D_No);
    t.Add("OnMoreGamesYes", &D::OnMoreGamesYes);
    t.Add("OnMoreGamesNo", &D::OnMoreGamesNo);
}

// The event subscriptions are left out of these fields because OnEnable makes them afresh.
void DogLevelManager::visit(wm::FieldVisitor& v) {
    v.field("currentLevel", currentLevel);
    v.field("currentCheckPoint", currentCheckPoint);
    v.field("LevelCheckPointsList", LevelCheckPointsList);
    v.field("isPlayerHasDogBowl", isPlayerHasDogBowl);
    v.field("isPlayerHasDogFood", isPlayerHasDogFood);
    v.field("isPlayerPutPot", isPlayerPutPot);
    v.field("isPlayerHasDogPot", isPlayerHasDogPot);
    v.field("isDogCompleteEat", isDogCompleteEat);
    v.field("isPlayerThrowPot", isPlayerThrowPot);
    v.field("isPlayerHasMediKit", isPlayerHasMediKit);
    v.field("isPlayerHasPati", isPlayerHasPati);
    v.field("isPlayerHasCotton", isPlayerHasCotton);
    v.field("isPlayerApplyCotton", isPlayerApplyCotton);
    v.field("isPlayerReachedDogInjuredPos", isPlayerReachedDogInjuredPos);
    v.field("isPlayerApplyBandage", isPlayerApplyBandage);
    v.field("isPlayerThrowBone", isPlayerThrowBone);
    v.field("isPlayerHasBone", isPlayerHasBone);
    v.field("isPlayerHasBag", isPlayerHasBag);
    v.field("isPlayerHasShirt", isPlayerHasShirt);
    v.field("isPlayerHasPillow", isPlayerHasPillow);
    v.field("isPlayerPlaceBag", isPlayerPlaceBag);
    v.field("isPlayerPlacePillow", isPlayerPlacePillow);
    v.field("isPlayerPlaceShirt", isPlayerPlaceShirt);
    v.field("previousLevelPathId", previousLevelPathId);
    v.field("isPaused", isPaused);
    v.field("coins_manager", coins_manager);
    v.field("levelInstructions", levelInstructions);
    v.field("showPauseDialog", showPauseDialog);
}

// Can be null in a scene without the holder, which is why callers test it and Start gives up on
// it.
References* DogLevelManager::Refs() { return References::Instance(); }

// Goes from the scene's player object through its FPSPlayer to the look component, and gives null
// as soon as one link is absent.
SmoothMouseLook* DogLevelManager::Look() const {
    auto* refs = Refs();
    auto* player = refs && refs->player ? refs->player->GetComponent<FPSPlayer>() : nullptr;
    return player ? player->look() : nullptr;
}

// ---- start ----------------------------------------------------------------------------------------

void DogLevelManager::OnEnable() {
    VC::CURRENT_CHAPTER = 4;
    SetStoreTextures();
    wm::Ref<DogLevelManager> self(this);
    // This subscription outlives OnDisable, so enabling the controller again has to drop the old
    // one first; otherwise one payment would run OnCoinsCollected twice.
    StorePanel::OnCoinsGiven.Unsubscribe(coinsSubscription_);
    // The handler holds a Ref and tests it, so it does nothing once the controller is gone.
    coinsSubscription_ = StorePanel::OnCoinsGiven.Subscribe([self] { if (self) self->OnCoinsCollected(); }, this);
    if (auto* manager = StoreManager::Instance()) manager->HideStoreCanvas(false);
    currencySubscription_ =
        KeysUIController::OnCurrencyPressedAction.Subscribe([self] { if (self) self->OncurrencyPoped(); }, this);
}

// Only the currency handler ends with a disable. The coins handler stays until OnDestroy, so coins
// given while the controller is disabled still reach it.
void DogLevelManager::OnDisable() { KeysUIController::OnCurrencyPressedAction.Unsubscribe(currencySubscription_); }

void DogLevelManager::OnDestroy() {
    ChapterBase::OnDestroy();
    StopAllCoroutines();
    StorePanel::OnCoinsGiven.Unsubscribe(coinsSubscription_);
}

void DogLevelManager::Start() {
    // Saved values go into the shared statics first, then the player is placed, and the rest is
    // left to delayed calls: SetupEnvironment at 0.06 s, SetupChatings at 0.2 s, SetCameraNear at
    // 1 s and SetupRankdetails at 1.5 s. SetupChatings adds another 0.2 s before ShowChating, so
    // the story opens at about 0.4 s and may then replace the level chosen here.
    ChapterBase::Start();
    auto* refs = Refs();
    if (!refs) {
        wm::Log::Error("puppy: the scene has no References holder; nothing starts");
        return;
    }
    // A saved level the table does not hold (the story path saves the raw plan entry) keeps level 0's pose.
    const int saved = wm::PlayerPrefs::GetInt("CurrentLevelOfDog", 0);
    // With five poses a saved 4 stays 4, while 5, 103 or -1 become 0. An empty table gives 0 as
    // well.
    currentLevel = saved >= 0 && saved < static_cast<int>(refs->fps_positions.size()) ? saved : 0;
    refs->MaxCompletedLevel = wm::PlayerPrefs::GetInt(VC::COMPLETED_LEVEL_PUPPY, 0);
    VC::current_level_id = currentLevel;
    VC::CURRENT_CHAPTER = 4;
    refs->isRetrying = wm::PlayerPrefs::GetInt("isRetring", 0) == 1;
    VC::total_user_coins = wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, 0);
    VC::level_coins_counts() = wm::IntArrayPrefs::GetIntArray(VC::LEVELS_COINS, 0, VC::all_levels_count);
    wm::Time::SetTimeScale(1);
    Invoke("SetupEnvironment", 0.06f);
    refs->is_current_level_completed = false;
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlayBGSound();
    SetShown(refs->footSteps, false);
    // Still needed after the range check above, because an empty pose table leaves currentLevel at
    // 0 with no pose to read. In that case the player stays where the scene put it.
    if (currentLevel < static_cast<int>(refs->fps_positions.size()) && currentLevel < refs->maxLevelNo) {
        Invoke("SetCameraNear", 1);
        const size_t at = static_cast<size_t>(currentLevel);
        // The rotation list may be shorter than the position list; a level without an entry looks
        // along angle 0.
        SetPlayerPosition(refs->fps_positions[at], at < refs->fps_rotations.size() ? refs->fps_rotations[at] : 0);
    }
    // Sent while isRetrying still holds the saved flag. The flag is then cleared in memory and in
    // the preferences, so the next start counts as a fresh one unless a retry sets it again.
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, refs->isRetrying ? VC::RETRY : VC::START);
    refs->isRetrying = false;
    CloseAllDialogs();
    wm::PlayerPrefs::SetInt("isRetring", 0);
    wm::PlayerPrefs::SetInt("isNextLevel", 0);
    ShowCFCanvas();
    Invoke("SetupChatings", 0.2f);
    Invoke("SetupRankdetails", 1.5f);
}

void DogLevelManager::Update() {
    // Runs every frame, also before the story has chosen a level and after Start has given up for
    // lack of References, so the ladder has to cope with both.
    DogLevelsManager();
}

void DogLevelManager::SetupEnvironment() {
    auto* environment = EnvironmentManager::Instance();
    if (!environment) return;
    // The parent is what gets hidden, so the wardrobe's siblings disappear with it. This comes
    // before SetupRooms, and a wardrobe without a parent is left alone.
    if (environment->wardrobe_kr && environment->wardrobe_kr->transform()->parent())
        environment->wardrobe_kr->transform()->parent()->gameObject()->SetActive(false);
    environment->SetupRooms();
}

// A wrapper without parameters, since the delayed call passes a method name and no value.
void DogLevelManager::SetCameraNear() { SetHandCameraNear(0.09f); }

void DogLevelManager::SetupRankdetails() {
    if (auto* manager = StoreManager::Instance()) manager->CalculateBadgeDetails();
}

void DogLevelManager::SetupChatings() {
    if (auto* manager = StoreManager::Instance()) {
        manager->PrepareCUtScene();
        SetShown(manager->screan_fade2, false);
    }
    // Scheduled even without a StoreManager; ShowChating has its own path for that case.
    Invoke("ShowChating", 0.2f);
}

void DogLevelManager::SetPlayerPosition(glm::vec3 pos, float rotationx) {
    auto* refs = Refs();
    // The position goes to the player's transform but the angle goes through the look component,
    // which takes both angles at once; the second is reset to 0. If that component is missing, the
    // player is moved without being turned.
    if (refs && refs->player) refs->player->transform()->SetPosition(pos);
    if (auto* look = Look()) look->SetAngles(rotationx, 0);
}

// ---- the story opening ---------------------------------------------------------------------------

void DogLevelManager::ShowChating() {
    auto* manager = StoreManager::Instance();
    // A damaged or out-of-range saved position restarts the story at plan 1, position 0.
    const StoryPosition at = manager ? StoryPosition::Saved(manager->level_plans) : StoryPosition{};
    // StartChating takes the plan and position from these statics, not from parameters, so they
    // must be set before either route below reaches it.
    VC::CURRENT_STORY_LEVEL = at.plan;
    VC::CURRENT_LEVEL_ID_OF_LP = at.position;
    if (manager) SetShown(manager->screan_fade2, false);
    // Badge details come first only at the opening of plan 1 or later. Plan 2 at position 0 shows
    // them, while plan 0 at position 0 and plan 2 at position 3 go straight on.
    if (VC::CURRENT_STORY_LEVEL >= 1 && VC::CURRENT_LEVEL_ID_OF_LP == 0) {
        if (!manager) return;
        wm::Ref<DogLevelManager> self(this);
        // StartChating continues from the callback, so the return below keeps it from running a
        // second time.
        manager->ShowBadgeDetails([self] {
            if (self) self->StartChating();
        });
        return;
    }
    StartChating();
}

void DogLevelManager::StartChating() {
    auto* manager = StoreManager::Instance();
    const int plan = VC::CURRENT_STORY_LEVEL;
    // An invalid plan or a missing manager ends the opening here and no level is initialised.
    if (!manager || plan < 0 || plan >= static_cast<int>(manager->level_plans.size())) return;
    const auto& ids = manager->level_plans[static_cast<size_t>(plan)].level_ids;
    // Past the plan's levels the next plan follows, and nothing of this one runs on.
    if (VC::CURRENT_LEVEL_ID_OF_LP < 0 || VC::CURRENT_LEVEL_ID_OF_LP >= static_cast<int>(ids.size()))
        return PlayNextLevel();
    const int entry = ids[static_cast<size_t>(VC::CURRENT_LEVEL_ID_OF_LP)];
    // Entries from 100 up carry the level in their last two digits: 103 gives 3 and 100 gives 0,
    // while 7 stays 7.
    VC::current_level_id = entry >= 100 ? entry % 100 : entry;
    currentLevel = VC::current_level_id;
    // The chat belongs to position 0. Later positions of a plan start their level at once.
    if (VC::CURRENT_LEVEL_ID_OF_LP != 0) return InitLevel(currentLevel, true);
    manager->HideLoadingPanel();
    wm::Ref<DogLevelManager> self(this);
    auto* house = SoundsManager::Instance();
    manager->ShowChatDialog3d(
        plan,
        [self] {
            // This callback fades with nothing to follow and shows the finish particles; the next
            // one hides them with the same two arguments before the level starts.
            if (auto* m = StoreManager::Instance()) m->ShowFading(nullptr);
            if (self) self->ShowGameFinishParticles(true, true);
        },
        [self] {
            auto* m = StoreManager::Instance();
            if (!m || !self) return;
            // The flag is shared on the heap so that copies of the fade callback see the same
            // value. If the fade calls back twice, the second call returns and InitLevel runs
            // once.
            auto started = std::make_shared<bool>(false);
            m->ShowFading([self, started] {
                if (!self || std::exchange(*started, true)) return;
                self->HideGameFinishParticles(true, true);
                if (auto* ads = AdManager_Intersititial::Instance(); ads && ads->houseAdServerData)
                    ads->houseAdServerData->DisableAd(false);
                // currentLevel is read when the fade calls back, not when the chat was opened, so
                // a change made in between would count.
                self->InitLevel(self->currentLevel, true);
            });
        },
        [](const std::string&) {}, house ? house->bgSound.get() : nullptr);
}
