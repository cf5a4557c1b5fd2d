// One hospital level on the shared level machine: the staging frame, the start of play, the
// guidance (map marker, footstep paths, glow), the use button's icon, what completion adds
// and the hand-over to the level-complete screen; the prepare pass's scene rule.

#include <utility>

#include "chapters/common/HubChapter.h"
#include "chapters/hospital/MsgArrayHospital.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/CountDownTimer.h"
#include "core/DialogTypes.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "frontend/LevelCompleteManager.h"
#include "frontend/TaskListManager.h"
#include "player/FootSteps.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/GrannyAI.h"
#include "player/rig/SmoothMouseLook.h"
#include "services/AdManager_Intersititial.h"

namespace {
using VC = VariableConstants;
// Geometry nearer to the hands' camera than this isn't drawn. HandsNearClip applies it when the
// objects are reset, after staging and at the start of play, so a value changed in between doesn't
// last.
constexpr float kHandsNearClip = 0.16f;



void HandsNearClip(const wm::Ref<wm::GameObject>& weaponCamera) {
    if (!weaponCamera) return;
    if (auto* camera = weaponCamera->GetComponent<wm::Camera>()) camera->nearClipPlane = kHandsNearClip;
}

// Gives -1 when there is no store manager or the story level lies outside the plans. The lower
// bound is tested before the cast, which would turn a negative plan into a huge index.
int PlanHomeScene() {
    auto* manager = StoreManager::Instance();
    const int plan = VC::CURRENT_STORY_LEVEL;
    if (!manager || plan < 0 || plan >= static_cast<int>(manager->level_plans.size())) return -1;
    return manager->level_plans[static_cast<size_t>(plan)].type;
}
}  // namespace

// ---- the prepare pass's scene rule ------------------------------------------------------------------

bool ReferenceManager_Hospital::PlaysHere(int entry) {
    // An entry belongs to the loaded scene when its scene number equals the active build index.
    return SceneOf(entry) == wm::SceneManager::GetActiveScene().buildIndex();
}

// From 100 up, an entry carries its scene in the hundreds: 305 / 100 gives scene 3 and the 05 is
// dropped. An entry such as 42 names no scene and takes the one of the current plan.
int ReferenceManager_Hospital::SceneOf(int entry) { return entry >= 100 ? entry / 100 : PlanHomeScene(); }

// ---- the staging frame --------------------------------------------------------------------------------

void ReferenceManager_Hospital::OnLevelSetUpStart() {
    // What the last level's scripts still had pending must not reach the new level.
    for (const char* pending : {"OnInstructionComplete", "StartCD", "TurnOnCarCamera", "PlayCarDrive",
                                "TurnOffCarCamera", "PlayCar", "CloseBackDoorNow", "PlayCarDoorSound",
                                "ShowCFCanvas", "PlaceAtStartPose", "ShowRating", "ShowChatEndAd", "StartInjeciton",
                                "StartNurseWalkAnim", "RotateTowardsBaby"})
        CancelInvoke(pending);
}

void ReferenceManager_Hospital::OnObjectsReset(int level) {
    HandsNearClip(weaponCamera);
    auto* texts = MsgArrayHospital::Instance();
    // Levels without a task list are left alone. The range test must stay ahead of the cast used
    // for indexing.
    if (auto* tasks = TaskListManager::Instance(); tasks && texts && InRange(texts->taskMsgList2, level))
        tasks->SetupTasks(texts->taskMsgList2[static_cast<size_t>(level)]);
}

// The reset runs first, so that staging builds on a clean level; the other order would wipe out
// what StageLevel had just arranged.
void ReferenceManager_Hospital::SetupLevel(int level) {
    ResetCurrentLevel(level);
    StageLevel(level);
    HandsNearClip(weaponCamera);
}

void ReferenceManager_Hospital::ShowIntro(int level) {
    // Only the flag is cleared and hand_item keeps its old value, which is why UseIcon tests both.
    has_hand_item = false;
    hub_chapter::ShowLevelIntro(VC::current_level_id, MsgArrayHospital::Title(level));
}

// Delayed by name, so OnLevelSetUpStart can cancel a placement still pending from the last level
// before it moves the player in the new one.
void ReferenceManager_Hospital::setPosition() { Invoke("PlaceAtStartPose", kPositionDelay); }

void ReferenceManager_Hospital::PlaceAtStartPose() { hub_chapter::PlaceAtStartPose(*this); }

void ReferenceManager_Hospital::OnStoryLevelMissing() {
    // A story level past the scene's list is the chapter's end.
    if (VC::current_level_id >= maxLevelNo) InitLevel(currentLevel, true);
}

// The advance is only noted as owed. OnCloseNetworkDialog takes the note back and calls
// StartNextLevel again, so the flag must be set before the dialog can be closed.
void ReferenceManager_Hospital::OnAdvanceOffline() {
    advanceWaitsNetwork_ = true;
    if (auto* hub = DialogUtils::Instance()) hub->ShowDialog(DialogTypes::Dialog_Type::NETWORK_D, false);
}

// ---- start of play ---------------------------------------------------------------------------------------

void ReferenceManager_Hospital::OnMsgPositiveBtnClick() {
    // The hub answers with callback 0, which starts the level.
    if (auto* hub = DialogUtils::Instance()) return hub->OnMsgPositiveBtnClick();
    // Without a hub no callback would come, so the level is started directly. With one this line
    // must not run, or the level would start twice.
    OnLevelStart();
}

// The screen is put in order first, since OnPositiveButton then starts the countdown and the
// level's delayed calls.
void ReferenceManager_Hospital::OnLevelStart() {
    CompleteNextOnPositiveButton();
    OnPositiveButton();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowGamePlayBanner();
}

// Clears away what the last level or the intro left on screen: finish particles, the car's and the
// doctor's cameras, the dialog canvas. The sound manager may be missing and is then passed over.
void ReferenceManager_Hospital::CompleteNextOnPositiveButton() {
    auto* sounds = SoundManager_Hospital::Instance();
    if (sounds) sounds->PlayBGSound();
    HideGameFinishParticles(true, false);
    SetShown(canvas_progress, true);
    HideCarCamera();
    if (auto* hub = DialogUtils::Instance()) SetShown(hub->currenTaskContent, true);
    SwitchCamera(doctor_room_camera.get(), false);
    SetShown(canvas_dialog, false);
}

void ReferenceManager_Hospital::OnPositiveButton() {
    auto* timer = CountDownTimer::Instance();
    // Tells a return from an error from a fresh start. After an error the countdown goes on from
    // where it stood; otherwise the background sound is turned down and the countdown starts at
    // the level's full time.
    if (std::exchange(wasError, false)) {
        isPaused = false;
        if (timer) timer->PlayTimer();
    } else {
        VC::current_bg_sound_volume = 0.02f;
        if (auto* sounds = SoundManager_Hospital::Instance(); sounds && !sounds->sound_AS.empty() && sounds->sound_AS[0])
            sounds->sound_AS[0]->volume = VC::current_bg_sound_volume;
        ShowCFCanvas();
        if (timer && current_level_obj) timer->StartTimer(current_level_obj->_level_time);
        SetShown(footSteps, false);
    }
    // Works once per setting: the flag is cleared as it is read, so a second positive click
    // doesn't make the baby cry again.
    if (std::exchange(is_start_baby_cry, false)) SetAnimatorBool(baby, "isCrying", true);
    HandsNearClip(weaponCamera);
    if (auto* granny = GrannyAI::Instance()) granny->SelectStateAndTarget(-1, false);
    // On these two levels the kid sets off at once. StartCD has no case for either, so they lose
    // no chat by it.
    if (currentLevel == VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL || currentLevel == VC::LEVEL_HOSPITAL_KID_DROPS)
        WalkKid(false);
    else
        Invoke("StartCD", 1);
    VC::IS_FIRST_LEVEL = false;
    // Asked on the first level of a later story, and only if the player hasn't rated. The delays
    // spread the start out: the chat's ad check at 0.5 seconds, a scripted chat at 1, the badges
    // at 1.5 and the rating at 2.
    if (VC::CURRENT_LEVEL_ID_OF_LP == 0 && VC::CURRENT_STORY_LEVEL > 0 && hasRated == 0) Invoke("ShowRating", 2);
    Invoke("SetupRandetails", 1.5f);
    Invoke("ShowChatEndAd", 0.5f);
}

void ReferenceManager_Hospital::ShowChatEndAd() {
    if (VC::CURRENT_LEVEL_ID_OF_LP != 0 || !VC::ISCHAT_LEVEL()) return;
    // The mark is taken off before the ad is asked for, so one finished chat level leads to one
    // request at most.
    VC::SetISCHAT_LEVEL(false);
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
}

void ReferenceManager_Hospital::ShowRating() {
    if (auto* ads = AdManager_Intersititial::Instance()) ads->RequestAndroidReview();
}

void ReferenceManager_Hospital::SetupRandetails() {
    if (auto* manager = StoreManager::Instance()) manager->CalculateBadgeDetails();
}

// ---- guidance -----------------------------------------------------------------------------------------------

void ReferenceManager_Hospital::SetMapPoint(int id) { hub_chapter::SetMapPoint(*this, id); }

// The mini map is shown even when there is no marker object to place on it.
void ReferenceManager_Hospital::SetMapPoint(glm::vec3 position) {
    SetShown(miniMap, true);
    if (!mapObject) return;
    mapObject->transform()->SetPosition(position);
    SetShown(mapObject, true);
}

// Marks the goal of the current instruction. A map_point_id of -1 with an instruction object puts
// the marker on that object, while an id of 3 goes to the numbered point. Without a level or with
// the instruction index out of range, the marker stays as it was.
void ReferenceManager_Hospital::SetMapPoint() {
    if (!current_level_obj || !InRange(current_level_obj->_instructions, LevelManager::current_level_instruction))
        return;
    const Instruction& step = current_level_obj->_instructions[static_cast<size_t>(LevelManager::current_level_instruction)];
    if (step.map_point_id < 0 && step.instruction_object)
        return SetMapPoint(step.instruction_object->transform()->position());
    SetMapPoint(step.map_point_id);
    SetShown(mapObject, true);
}

void ReferenceManager_Hospital::activatePath(int id) { hub_chapter::ActivatePath(*this, id); }

void ReferenceManager_Hospital::EnableGlow(int id, bool force) {
    // The glow is help for beginners: a current_level_id of 2 still gets it, 3 doesn't unless
    // forced. DisableGlow has no such limit, so a forced glow can be taken off on any level.
    if (!force && VC::current_level_id > 2) return;
    hub_chapter::Glow(*this, id, true);
}

void ReferenceManager_Hospital::DisableGlow(int id) { hub_chapter::Glow(*this, id, false); }

// ---- the use button's icon ------------------------------------------------------------------------------------

int ReferenceManager_Hospital::UseIcon(const std::string& name, const std::string& parent) const {
    // Both must hold, since the flag can be cleared while hand_item still points at the last item;
    // the name of hand_item is read only after this test.
    const bool holding = has_hand_item && hand_item;
    // The result is an index into images. The tests run in order and the first match wins, so an
    // object named basket under Foods gets 5, not 7, and anything unmatched gets 0.
    if (name == "SwitchWM") return 13;
    if (name == "OvenStart") return 11;
    if (name == "Cup2") return holding && hand_item->name() == "coffeeMug" ? 12 : 0;
    if (name == "basket") return 5;
    if (parent == "Foods") return 7;
    if (name == "toilet2" || name == "Toilet") return 9;
    // The same basin shows 4 while something is held and 10 with empty hands.
    if (name == "WashEmpty") return holding ? 4 : 10;
    if (name == "WashEmptyHand") return 10;
    return 0;
}

void ReferenceManager_Hospital::onItemHit(wm::Collider* collider) {
    // The shared handling runs first, even for a null collider; the icon is chosen after it, so
    // the picture set here is the one that stays.
    ChapterFlow::onItemHit(collider);
    if (!collider || !btnUse) return;
    const wm::GameObject* hit = collider->gameObject();
    const wm::Transform* parent = hit->transform()->parent();
    const int icon = UseIcon(hit->name(), parent ? parent->gameObject()->name() : std::string());
    // An icon outside images keeps the previous picture, and the button is still shown.
    if (auto* picture = btnUse->GetComponent<wm::Image>(); picture && InRange(images, icon))
        picture->sprite = images[static_cast<size_t>(icon)];
    btnUse->SetActive(true);
}

// Keeps the item and its flag in step; passing null empties the hand.
void ReferenceManager_Hospital::Set_Hand_Item(wm::GameObject* item) {
    hand_item = item;
    has_hand_item = item != nullptr;
}

// ---- completion and the hand-over -----------------------------------------------------------------------------

void ReferenceManager_Hospital::OnLevelDone() {
    CoverControls();
    hub_chapter::AnnounceLevelDone<SoundManager_Hospital>();
}

void ReferenceManager_Hospital::OnMessegeDone() {
    if (currentTaskMsg) currentTaskMsg->text = "Done";
}

void ReferenceManager_Hospital::OnLevelComplete() {
    // Taken before the complete screen is shown, because that screen's callbacks can start the
    // next level.
    previousLevel = currentLevel;
    HideLevelObjects(currentLevel);
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->StopAllSounds();
    SwitchCamera(doctor_room_camera.get(), false);
    ShowCFCanvas();
    Show_LC_Dialog();
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::PASS);
}

void ReferenceManager_Hospital::Show_LC_Dialog() {
    auto* manager = StoreManager::Instance();
    // Without a store manager or a level object there is no complete screen, and the callbacks
    // below are never handed over.
    if (!manager || !current_level_obj) return;
    // The callbacks can run long after this method has returned, so they hold a Ref and test it
    // before use; a bare this would dangle if the manager had gone by then.
    wm::Ref<ReferenceManager_Hospital> self(this);
    manager->ShowCompleteDialog(
        VC::current_level_id, current_level_obj->_level_time, [self] { if (self) self->OnLCStart(); }, nullptr,
        [self] { if (self) self->ShowAdOrRate(); }, [self] { if (self) self->StartNextLevel(); }, nullptr);
}

// Online the reward flag is cleared before the ad is asked for, so this ad doesn't count as a
// rewarded one. Offline no ad can come, and the complete screen is moved on at once instead of
// waiting for it.
void ReferenceManager_Hospital::ShowAdOrRate() {
    if (VC::IsNetworkAvailable()) {
        VC::isGivingRewardfromInterstitialAd = false;
        if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
    } else if (auto* screen = LevelCompleteManager::Instance()) {
        screen->ShowNext();
    }
}

void ReferenceManager_Hospital::HideAllDialogs() {
    if (auto* hub = DialogUtils::Instance()) hub->HideAllDialogs(false);
}
