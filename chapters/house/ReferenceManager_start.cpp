// The house controller's start-up: keys and subscriptions, the first-run cut-scene before the
// shared story opening, what the end of the plan's chat adds, and the switching of the play
// screen around them; teardown at the end of the scene.

#include "chapters/common/StoryPosition.h"
#include "chapters/house/ReferenceManager.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "core/VideoPlayingControl.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/IntArrayPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frontend/KeysUIController.h"
#include "frontend/StorePanel.h"
#include "player/FPSPlayer.h"
#include "player/OutlineAnimation2.h"
#include "player/rig/FPSRigidBodyWalker.h"
#include "player/rig/SmoothMouseLook.h"
#include "services/AdManager_Intersititial.h"
#include "services/HouseAdServerData.h"

namespace {
using VC = VariableConstants;

// The canvas component of an object, switched on its own.
void EnableCanvas(const wm::Ref<wm::GameObject>& object, bool enabled) {
    if (!object) return;
    if (auto* canvas = object->GetComponent<wm::Canvas>()) canvas->SetEnabled(enabled);
}

// The image is still drawn; it only stops catching presses, so a button can stay in view while it
// is out of use.
void TakeTouches(const wm::Ref<wm::GameObject>& object, bool takes) {
    if (!object) return;
    if (auto* image = object->GetComponent<wm::Image>()) image->raycastTarget = takes;
}
}  // namespace

// Invoke finds its target by these strings, so a key and the Invoke calls that use it must change
// together. SetStoreTextures, invoked from OnEnable, is bound in BindStoreMethods instead.
void ReferenceManager::BindStartMethods(wm::MethodTable& t) {
    t.Add("CheckHouseAdIsLoaded", &ReferenceManager::CheckHouseAdIsLoaded);
    t.Add("SetupChating", &ReferenceManager::SetupChating);
    t.Add("PlayCutScene", &ReferenceManager::PlayCutScene);
    t.Add("ShowGameFinish", &ReferenceManager::ShowGameFinish);
    t.Add("EnableHighlit", &ReferenceManager::EnableHighlit);
    t.Add("SetupRandetails", &ReferenceManager::SetupRandetails);
    t.Add("HideParticles", &ReferenceManager::HideParticles);
}

// ---- lifetime ---------------------------------------------------------------------------------

void ReferenceManager::OnEnable() {
    VC::CURRENT_CHAPTER = kChapterNumber;
    Invoke("SetStoreTextures", 1);
    // A currency counter's press pauses the level silently; the store's close resumes it.
    KeysUIController::OnCurrencyPressedAction.UnsubscribeOwner(this);
    // The owner's earlier subscription has just been dropped, so enabling the house again leaves
    // one handler rather than two.
    KeysUIController::OnCurrencyPressedAction.Subscribe(
        [this] {
            if (isActiveAndEnabled()) OncurrencyPoped();
        },
        this);
    // This subscription survives OnDisable, so the old handle is released here before a new one is
    // taken; OnDestroy releases the last.
    StorePanel::OnCoinsGiven.Unsubscribe(coinsSubscription_);
    coinsSubscription_ = StorePanel::OnCoinsGiven.Subscribe([this] { OnCoinsCollected(); }, this);
    if (auto* manager = StoreManager::Instance()) manager->HideStoreCanvas(false);
}

// Only the currency press is dropped here. Coins given while the house is disabled still reach
// OnCoinsCollected.
void ReferenceManager::OnDisable() { KeysUIController::OnCurrencyPressedAction.UnsubscribeOwner(this); }

// Loads the saved settings and progress, then leaves the story to a delayed SetupChating. The
// saved story position has to be in place before that call, because SetupChating chooses between
// cut-scene and chat by it.
void ReferenceManager::Start() {
    ChapterFlow::Start();
    if (btnUse) touchButtonSpriteAnimator = btnUse->GetComponent<wm::Image>();
    // The store's close is one slot: the guard keeps a slot left by a destroyed house harmless.
    StoreManager::OnCloseEvent = [self = wm::Ref<ReferenceManager>(this)] {
        if (self) self->OnCloseStore();
    };
    hasRated = wm::PlayerPrefs::GetInt(VC::RATE, 0);
    VC::IS_FIRST_LEVEL = false;
    MaxCompletedLevel = wm::PlayerPrefs::GetInt(kCompletedLevelKey, 0);
    Invoke("SetUpHouseHighlightedObjects", 0.05f);
    VC::total_user_coins = wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, 0);
    VC::level_coins_counts() = wm::IntArrayPrefs::GetIntArray(VC::LEVELS_COINS, 0, VC::all_levels_count);
    has_to_show_tutorial = wm::PlayerPrefs::GetInt(VC::CONTROL_TUTORIAL, 0);
    clothes_id = wm::PlayerPrefs::GetInt(VC::CLOTHES_ID, 0);
    if (fpsPlayer) playerRigidBodyWalker = fpsPlayer->GetComponent<FPSRigidBodyWalker>();
    if (pram) previos_parent = pram->transform()->parent();
    const float shirt = VC::ColoNumberConversion(209);
    // Only the colour is replaced; the alpha already held by the field is kept, here and for the
    // second shirt colour.
    kid_shirt_color_1 = {shirt, shirt, shirt, kid_shirt_color_1.a};
    kid_shirt_color_2 = {VC::ColoNumberConversion(58), VC::ColoNumberConversion(109), VC::ColoNumberConversion(177),
                         kid_shirt_color_2.a};
    baby_hair_shampoo_color = {0.67f, 0.643f, 0.541f, 0};
    SetShown(baby_hairs_shampoo, true);
    SetShown(ShampooParticlesObj, true);
    ApplySoundSetting();
    if (powderEffect) powderEffect->Stop();
    // Being offline raises the dialog but does not end the start-up: the story opening below is
    // still scheduled.
    if (!VC::IsNetworkAvailable()) {
        is_network_2_dialog_enabled = true;
        SetShown(network_home_dialog, true);
    }
    if (auto* manager = StoreManager::Instance()) {
        const StoryPosition saved = StoryPosition::Saved(manager->level_plans);
        VC::CURRENT_STORY_LEVEL = saved.plan;
        VC::CURRENT_LEVEL_ID_OF_LP = saved.position;
    }
    Invoke("CheckHouseAdIsLoaded", 12);
    Invoke("SetupChating", 0.2f);
}

// A stored value of 1 means sound on. The button's icon is updated even when there is no
// SoundsManager. SetValume is given the mute flag, the same value as isMuted, and not the "on"
// flag.
void ReferenceManager::ApplySoundSetting() {
    const bool on = VC::GetSoundValue() == 1;
    if (btnSound)
        if (auto* icon = btnSound->GetComponent<wm::Image>()) icon->sprite = on ? soundEnabledImage : soundDisabledImage;
    auto* sounds = SoundsManager::Instance();
    if (!sounds) return;
    sounds->isMuted = !on;
    sounds->SetValume(!on);
}

void ReferenceManager::OnDestroy() {
    ChapterFlow::OnDestroy();
    StorePanel::OnCoinsGiven.Unsubscribe(coinsSubscription_);
    coinsSubscription_ = 0;
    if (drawerItemHolder) wm::Destroy(drawerItemHolder.get());
}

// ---- story opening --------------------------------------------------------------------------------

void ReferenceManager::SetupChating() {
    auto* manager = StoreManager::Instance();
    if (!manager) return ShowStandAloneMenu();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->isInterstitialAdLoaded();
    // All three must hold: plan 0, position 0 and no watched mark. A player saved at plan 0,
    // position 1 goes straight to the chat even if the mark was never set.
    const bool firstRun = VC::CURRENT_STORY_LEVEL == 0 && VC::CURRENT_LEVEL_ID_OF_LP == 0 &&
                          wm::PlayerPrefs::GetInt(VC::CUTSCENE_WATCHED, 0) == 0;
    if (firstRun && manager->mCutScene) {
        VC::LogAnalyticsSFEvent(VC::SF_1_GameLevelsStarted);
        // Counted from Start, the cut-scene begins after about 0.2 + 0.1 = 0.3 s, and the chat of
        // the other branch after about 0.4 s.
        Invoke("PlayCutScene", 0.1f);
    } else {
        Invoke("ShowChating", 0.2f);
    }
}

void ReferenceManager::ShowStandAloneMenu() {
    // Without the game manager (the house run on its own) there is no story to open: every
    // level is unlocked and the player picks one from the house's own menu.
    MaxCompletedLevel = kStandAloneLevels;
    if (previousLevel < 0) SetShown(LevelMenu, true);  // unless a level is already set up
}

// Runs as a chain of callbacks: the fade hides the play screen and starts the video, and the
// video's end calls EndReached. The second fade object is put away for that time and EndReached
// shows it again.
void ReferenceManager::PlayCutScene() {
    auto* manager = StoreManager::Instance();
    if (!manager) return;
    SetShown(manager->screan_fade2, false);
    wm::Ref<ReferenceManager> self(this);
    manager->ShowFading(Once([self] {
        // The fade and the video can both outlast the house, so each callback tests its reference
        // before touching a member.
        if (!self) return;
        // The first flag stops the call before the particles and the finish sound; the other two
        // swap the main view for the cut-scene object, which is thus shown before its video
        // starts.
        self->ShowGameFinishParticles(true, true, true);
        auto* manager = StoreManager::Instance();
        auto* video = manager && manager->mCutScene ? manager->mCutScene->GetComponent<VideoPlayingControl>() : nullptr;
        if (!video) return self->EndReached();  // nothing to play: the story goes on
        video->StartVideo([self] {
            if (self) self->EndReached();
        });
    }));
}

// Reached from the video's end or directly when there is no video to play. The watched mark is
// written before the fade and not in its callback, so it is set even if the house is destroyed
// while fading.
void ReferenceManager::EndReached() {
    auto* manager = StoreManager::Instance();
    if (!manager) return;
    SetShown(manager->loadingPanel2, false);
    SetShown(manager->screan_fade2, true);
    wm::PlayerPrefs::SetInt(VC::CUTSCENE_WATCHED, 1);
    wm::Ref<ReferenceManager> self(this);
    manager->ShowFading(Once([self] {
        if (!self) return;
        // The same three flags as in PlayCutScene, so that what was hidden for the video comes
        // back before the chat opens.
        self->HideGameFinishParticles(true, true, true);
        if (VC::CURRENT_STORY_LEVEL == 0) VC::LogAnalyticsSFEvent(VC::SF_2_CutSceneComplete);
        self->ShowChating();
    }));
}

// Both events belong to plan 0 alone; the end of a later plan's chat logs nothing here.
void ReferenceManager::OnChatEnd() {
    if (VC::CURRENT_STORY_LEVEL != 0) return;
    VC::LogAnalyticsSFEvent(VC::SF_3_ChatCompleted);
    VC::LogAnalyticsSFEvent(VC::SF_4_Level_1_Started);
}

// Invoked 12 s after Start; an ad that is already loaded is not requested again.
void ReferenceManager::CheckHouseAdIsLoaded() {
    auto* loader = HouseAdServerData::Instance();
    if (loader && !loader->isLoaded) loader->LoadHouseAd();
}

void ReferenceManager::SetupRandetails() {
    if (auto* manager = StoreManager::Instance()) manager->CalculateBadgeDetails();
}

// ---- play screen off and on -----------------------------------------------------------------------

wm::GameObject* ReferenceManager::MainViewCamera() const {
    // The view is the first child of fpsCamera, so the order of its children matters. Null is a
    // normal answer here, and callers must test for it.
    if (!fpsCamera || fpsCamera->transform()->childCount() == 0) return nullptr;
    return fpsCamera->transform()->GetChild(0)->gameObject();
}

// Clears the play screen for a cut-scene or a finish. With is_main_camera_off the main view goes
// dark; without it the view stays and only the weapon camera is hidden. HideGameFinishParticles
// must get the same camera and cut-scene flags, or it restores the wrong half.
void ReferenceManager::ShowGameFinishParticles(bool is_for_level_complete, bool is_main_camera_off, bool is_cutscen) {
    if (is_main_camera_off) {
        auto* manager = StoreManager::Instance();
        if (is_cutscen && manager) SetShown(manager->mCutScene, true);
        if (auto* view = MainViewCamera()) view->SetActive(false);
    } else {
        if (auto* look = Look()) {
            look->SetEnabled(true);
            // Keeps the yaw and levels the pitch: a view at yaw 120, pitch -30 ends at 120, 0.
            look->SetAngles(look->rotationX, 0);
        }
        SetShown(weaponCamera, false);
    }
    TakeTouches(storeBtn, false);
    EnableCanvas(canvas_cf, false);
    for (auto* object : {&canvas_mini_map, &canvas_progress, &canvas_dialog, &canvas_fps, &MsgCanvas})
        SetShown(*object, false);
    // From here on comes the celebration itself, which a call with is_for_level_complete set does
    // without.
    if (is_for_level_complete) return;
    SetShown(particlesCamera, true);
    SetShown(canvas_particles, true);
    Invoke("ShowGameFinish", 1.5f);
    if (auto* sounds = SoundsManager::Instance()) sounds->PlaySoundAtPlayerPosition(sounds->game_end_sound, 0.9f, false);
}

// Undoes ShowGameFinishParticles. A false val also disables the house ad; the rest depends on the
// two other flags.
void ReferenceManager::HideGameFinishParticles(bool val, bool is_main_camera_off, bool is_cutscene) {
    if (!val)
        if (auto* ads = AdManager_Intersititial::Instance(); ads && ads->houseAdServerData)
            ads->houseAdServerData->DisableAd(false);
    SetShown(canvas_fps, true);
    if (is_main_camera_off) {
        auto* view = MainViewCamera();
        if (view) view->SetActive(true);
        auto* manager = StoreManager::Instance();
        if (is_cutscene && manager) SetShown(manager->mCutScene, false);
        if (canvas_fps && canvas_fps->transform()->childCount() > 0) {
            // The image is found by position, as the last child of canvas_fps, so a child added
            // after it would be switched off in its place.
            auto* last = canvas_fps->transform()->GetChild(canvas_fps->transform()->childCount() - 1);
            if (auto* image = last->gameObject()->GetComponent<wm::Image>()) image->SetEnabled(false);
        }
        // The outline effect stays off while the view returns, and EnableHighlit turns it on again
        // half a second later.
        if (auto* glow = view ? view->GetComponent<OutlineAnimation2>() : nullptr) glow->SetEnabled(false);
        Invoke("EnableHighlit", 0.5f);
    } else {
        SetShown(weaponCamera, true);
    }
    EnableCanvas(canvas_cf, true);
    TakeTouches(storeBtn, true);
    for (auto* object : {&canvas_mini_map, &canvas_progress, &canvas_dialog}) SetShown(*object, true);
    SetShown(canvas_particles, false);
    SetShown(particlesCamera, false);
}

// Hiding and showing the canvas in one go makes its contents pass through disabling and enabling
// again, which restarts what begins on enabling.
void ReferenceManager::ShowGameFinish() {
    SetShown(canvas_particles, false);
    SetShown(canvas_particles, true);
}

void ReferenceManager::EnableHighlit() {
    // The view is looked up afresh, since it may have gone in the half second since the call was
    // scheduled.
    auto* view = MainViewCamera();
    if (auto* glow = view ? view->GetComponent<OutlineAnimation2>() : nullptr) glow->SetEnabled(true);
}

// Null when the player object or its FPSPlayer is absent, so callers check before turning the
// view.
SmoothMouseLook* ReferenceManager::Look() const {
    auto* player = fpsPlayer ? fpsPlayer->GetComponent<FPSPlayer>() : nullptr;
    return player ? player->look() : nullptr;
}
