// The hospital controller's start-up: the hub's dialogs taken over, the subscriptions made as
// the controller is enabled, the story position read before the shared opening, the play
// screen off and on around chats and screens, the control cover; teardown.

#include "chapters/common/HubChapter.h"
#include "chapters/common/HubEvents.h"
#include "chapters/common/StoryPosition.h"
#include "chapters/hospital/MsgArrayHospital.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/house/EnvironmentManager.h"
#include "chapters/shopping/LevelItem_Shoping.h"
#include "core/CountDownTimer.h"
#include "core/DialogTypes.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/IntArrayPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "frontend/KeysUIController.h"
#include "frontend/StorePanel.h"
#include "player/rig/SmoothMouseLook.h"
#include "services/AdManager_Intersititial.h"
#include "services/HouseAdServerData.h"

namespace {
using VC = VariableConstants;
constexpr float kCoverLifts = 10;  // the control cover lifts itself this long after it came

// Switches the Canvas component and leaves its object active, so the canvas stops drawing while
// the object's other components keep running. The other canvases below are switched as whole
// objects with SetShown.
void EnableCanvas(const wm::Ref<wm::GameObject>& object, bool enabled) {
    if (!object) return;
    if (auto* canvas = object->GetComponent<wm::Canvas>()) canvas->SetEnabled(enabled);
}

void ShowCrossPromotion() {
    if (auto* ads = AdManager_Intersititial::Instance(); ads && ads->houseAdServerData) ads->houseAdServerData->ShowHouseAd();
}

void HideCrossPromotion() {
    if (auto* promo = HouseAdServerData::Instance()) promo->DisableAd(false);
}
}  // namespace

// The Invoke calls in these files name their targets by string, for instance "SetupChating" and
// "ShowCFCanvas". Renaming a method means changing its entry here and each such call together.
void ReferenceManager_Hospital::BindStartMethods(wm::MethodTable& t) {
    t.Add("EnableValues", &ReferenceManager_Hospital::EnableValues);
    t.Add("SetupEnvironment", &ReferenceManager_Hospital::SetupEnvironment);
    t.Add("SetupChating", &ReferenceManager_Hospital::SetupChating);
    t.Add("ShowGameFinish", &ReferenceManager_Hospital::ShowGameFinish);
    t.Add("ShowCFCanvas", &ReferenceManager_Hospital::ShowCFCanvas);
    t.Add("HideCFCanvas", &ReferenceManager_Hospital::HideCFCanvas);
}

// ---- lifetime -------------------------------------------------------------------------------------

void ReferenceManager_Hospital::OnEnable() {
    VC::CURRENT_CHAPTER = kChapterNumber;
    SetStoreTextures();
    wm::Ref<ReferenceManager_Hospital> self(this);
    // Dropping the old subscription first keeps a repeated enable from leaving two, which would
    // run OncurrencyPoped twice for one press.
    KeysUIController::OnCurrencyPressedAction.Unsubscribe(currencySubscription_);
    currencySubscription_ = KeysUIController::OnCurrencyPressedAction.Subscribe(
        [self] {
            if (self) self->OncurrencyPoped();
        },
        this);
    // Subscribed now, not later: a short fade may start the level before any delay is over.
    EnableValues();
    if (auto* manager = StoreManager::Instance()) manager->HideStoreCanvas(false);
}

// Only the currency subscription ends here. Those in subscriptions_ stay until OnDestroy, so coin
// and hub events still arrive while the controller is disabled.
void ReferenceManager_Hospital::OnDisable() {
    KeysUIController::OnCurrencyPressedAction.Unsubscribe(currencySubscription_);
    currencySubscription_ = 0;
}

void ReferenceManager_Hospital::EnableValues() {
    // A filled list means an earlier enable already subscribed. OnEnable runs this on each enable,
    // and without the check every coin grant would be counted by several handlers.
    if (!subscriptions_.empty()) return;
    wm::Ref<ReferenceManager_Hospital> self(this);
    subscriptions_ = {StorePanel::OnCoinsGiven.Subscribe([self] { if (self) self->OnCoinsCollected(); }, this)};
    for (int id : hub_chapter::SubscribeHubEvents(
             *this, [](ReferenceManager_Hospital& me, auto status) { me.OnProgressResponse(status); }))
        subscriptions_.push_back(id);
}

// Reads the saved rating, progress and coins at once, but leaves the story position to
// SetupChating, 0.3 seconds later. The CURRENT_STORY_LEVEL tested near the end is therefore the
// value from before that refresh.
void ReferenceManager_Hospital::Start() {
    ChapterFlow::Start();
    hub_chapter::AdoptHubDialogs(*this);
    if (levelManager) CheckScene();
    hasRated = wm::PlayerPrefs::GetInt(VC::RATE, 0);
    MaxCompletedLevel = wm::PlayerPrefs::GetInt(kCompletedLevelKey, 0);
    wm::Time::SetTimeScale(1);
    VC::IS_FIRST_LEVEL = false;
    VC::total_user_coins = wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, 0);
    VC::level_coins_counts() = wm::IntArrayPrefs::GetIntArray(VC::LEVELS_COINS, 0, VC::all_levels_count);
    if (auto* ads = AdManager_Intersititial::Instance()) ads->isInterstitialAdLoaded();
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayBGSound();
    auto* hub = DialogUtils::Instance();
    if (!VC::IsNetworkAvailable() && hub) hub->ShowDialog(DialogTypes::Dialog_Type::NETWORK_D, true);
    if (VC::CURRENT_LEVEL_ID_OF_LP == 0 && VC::CURRENT_STORY_LEVEL > 0) ShowCrossPromotion();
    // The delays set the order: rooms at 0.1 seconds, story position at 0.3, and ShowChating
    // another 0.2 after that, about half a second from the start.
    Invoke("SetupEnvironment", 0.1f);
    Invoke("SetupChating", 0.3f);
}

// subscriptions_ is cleared last; an empty list is what lets EnableValues subscribe again.
void ReferenceManager_Hospital::OnDestroy() {
    ChapterFlow::OnDestroy();
    StorePanel::OnCoinsGiven.UnsubscribeOwner(this);
    hub_chapter::UnsubscribeHubEvents(*this);
    subscriptions_.clear();
}

void ReferenceManager_Hospital::Update() {
    // Polled each frame; once a reward is due, VC::hasRewarded picks which of the two outcomes
    // runs 0.3 seconds later.
    if (hub_chapter::AdRewardDue(*this)) Invoke(VC::hasRewarded ? "OnRewarded" : "OnRewardFailed", 0.3f);
}

void ReferenceManager_Hospital::SetupEnvironment() {
    if (auto* rooms = EnvironmentManager::Instance()) rooms->SetupRooms();
}

void ReferenceManager_Hospital::SetupChating() {
    auto* manager = StoreManager::Instance();
    // Without a StoreManager there are no level plans to place the story in, so ShowChating isn't
    // scheduled either.
    if (!manager) return;
    const StoryPosition saved = StoryPosition::Saved(manager->level_plans);
    VC::CURRENT_STORY_LEVEL = saved.plan;
    VC::CURRENT_LEVEL_ID_OF_LP = saved.position;
    manager->ShowFading2(1);
    Invoke("ShowChating", 0.2f);
}

// ---- the play screen off and on -------------------------------------------------------------------

wm::GameObject* ReferenceManager_Hospital::MainViewCamera() const {
    // The view camera is taken to be the first child of fpsCamera, so the child order in the scene
    // matters. Null means no rig or no child.
    if (!fpsCamera) return nullptr;
    auto* rig = fpsCamera->transform();
    return rig->childCount() > 0 ? rig->GetChild(0)->gameObject() : nullptr;
}

SmoothMouseLook* ReferenceManager_Hospital::Look() const {
    return fpsCamera ? fpsCamera->GetComponent<SmoothMouseLook>() : nullptr;
}

// Takes the play screen away, and shows particles only when is_for_level_complete is false.
// HideGameFinishParticles is the counterpart and needs the same is_main_camera_off: given false
// after a true here, it would show weaponCamera and leave the main view off.
void ReferenceManager_Hospital::ShowGameFinishParticles(bool is_for_level_complete, bool is_main_camera_off, bool) {
    if (!is_main_camera_off) {
        if (auto* look = Look()) {
            look->SetEnabled(true);
            // Keeps the look's rotationX and sets the second angle to 0.
            look->SetAngles(look->rotationX, 0);
        }
        SetShown(weaponCamera, false);
    } else {
        SetShown(MainViewCamera(), false);
    }
    EnableCanvas(canvas_cf, false);
    for (auto* canvas : {&canvas_mini_map, &canvas_progress, &canvas_dialog, &canvas_fps}) SetShown(*canvas, false);
    SetShown(MsgCanvas, false);
    if (is_for_level_complete) return;
    // The chapter-finished presentation.
    SetShown(particlesCamera, true);
    SetShown(canvas_particles, true);
    Invoke("ShowGameFinish", 1.5f);
    ShowCrossPromotion();
}

void ReferenceManager_Hospital::ShowGameFinish() {
    // Off and on again makes the canvas's components go through disable and enable, 1.5 seconds
    // after it was first shown.
    SetShown(canvas_particles, false);
    SetShown(canvas_particles, true);
}

void ReferenceManager_Hospital::HideGameFinishParticles(bool keep_ad, bool is_main_camera_off, bool) {
    // With keep_ad the promotion stays up while the play screen returns.
    if (!keep_ad) HideCrossPromotion();
    SetShown(canvas_fps, true);
    if (is_main_camera_off) {
        SetShown(MainViewCamera(), true);
        if (auto* manager = StoreManager::Instance(); manager && manager->chat_dialog) SetShown(manager->chat_dialog, false);
    } else {
        SetShown(weaponCamera, true);
    }
    EnableCanvas(canvas_cf, true);
    for (auto* canvas : {&canvas_mini_map, &canvas_progress, &canvas_dialog}) SetShown(*canvas, true);
    SetShown(canvas_particles, false);
    SetShown(particlesCamera, false);
}

// The name refers to the controls: they are hidden by showing CFCanvas over them, and ShowCFCanvas
// gives them back by turning it off.
void ReferenceManager_Hospital::HideCFCanvas() {
    heard.emplace_back("HideCFCanvas");
    CoverControls();
}

void ReferenceManager_Hospital::CoverControls() {
    SetShown(CFCanvas, true);
    // In level 8 the level's own code lifts the cover.
    if (currentLevel != VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL) Invoke("ShowCFCanvas", kCoverLifts);
}

void ReferenceManager_Hospital::ShowCFCanvas() { SetShown(CFCanvas, false); }
