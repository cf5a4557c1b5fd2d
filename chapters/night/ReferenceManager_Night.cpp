/*
 * Runs the night chapter's menu side: it restores saved progress, opens the level panel and starts
 * the chosen level. OnEnable schedules EnableValues, which subscribes to the hub's events. Start
 * loads the saved numbers before the panel opens, because OnLevelSelected later passes
 * MaxCompletedLevel to the menu choice. Update drives progress and picks up a due ad reward, and
 * OnDestroy undoes the subscriptions. Much of the flow comes from ChapterFlow and hub_chapter,
 * which work on this object.
 */
#include "chapters/night/ReferenceManager_Night.h"

#include "chapters/common/ChapterFlow.ipp"
#include "chapters/common/HubChapter.h"
#include "chapters/common/HubEvents.h"
#include "chapters/shopping/LevelItem_Shoping.h"
#include "core/CountDownTimer.h"
#include "core/DialogTypes.h"
#include "core/LevelManager.h"
#include "core/ProgressUtils.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/IntArrayPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "player/rig/SmoothMouseLook.h"
#include "services/AdManager_Intersititial.h"

// The explicit instantiation after this line generates ChapterFlow's member bodies for this class
// here, which is why ChapterFlow.ipp is included.
WM_REGISTER_COMPONENT(ReferenceManager_Night)
template class ChapterFlow<ReferenceManager_Night>;

namespace {
using VC = VariableConstants;
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("ReferenceManager_Night", [] { ReferenceManager_Night::ResetStatics(); });
constexpr float kSubscribeDelay = 0.7f;
}  // namespace

// These statics outlive the scene's object, so the reset registered above has to put them back.
void ReferenceManager_Night::ResetStatics() {
    currentLevel = 0;
    MaxCompletedLevel = 0;
    is_stop_rotation = false;
    is_baby_crawling = false;
}

void ReferenceManager_Night::BindMethods(wm::MethodTable& t) {
    ChapterFlow::BindMethods(t);
    // EnableValues is bound because OnEnable invokes it by name.
    t.Add("EnableValues", &ReferenceManager_Night::EnableValues);
    t.Add("OnButtonFinishMoreGames", &ReferenceManager_Night::OnButtonFinishMoreGames);
    t.Add("OnChatDialogComplete", &ReferenceManager_Night::OnChatDialogComplete);
    t.Add("SetBabyCry", &ReferenceManager_Night::SetBabyCry);
    t.Add("PlayKidHi", &ReferenceManager_Night::PlayKidHi);
    BindLevelMethods(t);
}

void ReferenceManager_Night::visit(wm::FieldVisitor& v) {
    v.field("levelManager", levelManager);
    v.field("maxLevelNo", maxLevelNo);
    v.field("moreTimeCounter", moreTimeCounter);
    v.field("fpsPlayer", fpsPlayer);
    v.field("fpsCamera", fpsCamera);
    v.field("weaponCamera", weaponCamera);
    v.field("car_camera", car_camera);
    v.field("doctor_room_camera", doctor_room_camera);
    v.field("particlesCamera", particlesCamera);
    v.field("canvas_particles", canvas_particles);
    v.field("canvas_progress", canvas_progress);
    v.field("canvas_dialog", canvas_dialog);
    v.field("CFCanvas", CFCanvas);
    v.field("hintButton", hintButton);
    v.field("footSteps", footSteps);
    v.field("mapObject", mapObject);
    v.field("miniMap", miniMap);
    v.field("coins_manager", coins_manager);
    v.field("baby", baby);
    v.field("active_kid", active_kid);
    v.field("toy_hand", toy_hand);
    v.field("house_exterior", house_exterior);
    v.field("gate_gaurage", gate_gaurage);
    v.field("mom_kidsroom_collider2", mom_kidsroom_collider2);
    v.field("fps_start_positions", fps_start_positions);
    v.field("fps_start_rotations", fps_start_rotations);
    v.field("currentTaskMsg", currentTaskMsg);
    v.field("game_finsh_d_msg_text", game_finsh_d_msg_text);
    v.field("highlightedObjects", highlightedObjects);
}

// ---- lifetime -------------------------------------------------------------------------------------

void ReferenceManager_Night::OnEnable() {
    VC::CURRENT_CHAPTER = kChapterNumber;
    Invoke("EnableValues", kSubscribeDelay);
    if (auto* manager = StoreManager::Instance()) manager->HideStoreCanvas(false);
}

void ReferenceManager_Night::EnableValues() {
    // Each enable schedules this call again, so a filled list means the work is done; without the
    // test a hub event would be handled twice. OnDestroy empties the list.
    if (!subscriptions_.empty()) return;
    subscriptions_ = hub_chapter::SubscribeHubEvents(*this, [](ReferenceManager_Night& me, auto status) {
        if (status == ProgressUtils::Progress_Status::PROGRESS_START) me.HideCFCanvas();
        if (status == ProgressUtils::Progress_Status::PROGRESS_COMPLETE) me.ShowCFCanvas();
    });
}

void ReferenceManager_Night::Start() {
    ChapterFlow::Start();
    hub_chapter::AdoptHubDialogs(*this);
    // Missing keys read as 0, so a new player has no rating, no completed level and no coins.
    hasRated = wm::PlayerPrefs::GetInt(VC::RATE, 0);
    MaxCompletedLevel = wm::PlayerPrefs::GetInt(kCompletedLevelKey, 0);
    VC::total_user_coins = wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, 0);
    VC::level_coins_counts() = wm::IntArrayPrefs::GetIntArray(VC::LEVELS_COINS, 0, VC::all_levels_count);
    if (auto* ads = AdManager_Intersititial::Instance()) ads->isInterstitialAdLoaded();
    auto* hub = DialogUtils::Instance();
    if (hub) hub->ShowPanel(DialogTypes::Panel_Type::LEVEL_PANEL);
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayBGSound();
    if (!VC::IsNetworkAvailable() && hub) hub->ShowDialog(DialogTypes::Dialog_Type::NETWORK_D, true);
}

void ReferenceManager_Night::OnDestroy() {
    ChapterFlow::OnDestroy();
    hub_chapter::UnsubscribeHubEvents(*this);
    // The list is emptied after unsubscribing, and an empty list is what lets EnableValues
    // subscribe again.
    subscriptions_.clear();
}

void ReferenceManager_Night::Update() {
    ProgressUpdate();
    // hasRewarded is read at this moment, so the handler is fixed now and runs 0.3 seconds later,
    // even if the flag changes meanwhile.
    if (hub_chapter::AdRewardDue(*this)) Invoke(VC::hasRewarded ? "OnRewarded" : "OnRewardFailed", 0.3f);
}

SmoothMouseLook* ReferenceManager_Night::Look() const {
    // Looks on the camera object itself, unlike the night level manager's helper, which also
    // searches its parents.
    return fpsCamera ? fpsCamera->GetComponent<SmoothMouseLook>() : nullptr;
}

// ---- the menu ---------------------------------------------------------------------------------------

void ReferenceManager_Night::OnLevelSelected() {
    const int level = hub_chapter::MenuChoice<SoundManager_Hospital>(Levels(), MaxCompletedLevel, &SoundManager_Hospital::PlayErrorSound2);
    // A negative result means no level to start; currentLevel then keeps its former value and
    // InitLevel is not called.
    if (level < 0) return;
    currentLevel = level;
    InitLevel(currentLevel);
}
