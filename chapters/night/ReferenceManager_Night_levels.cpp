// The menu-played hospital's levels: the object reset and each level's few stagings, the start
// of play, completion with its rating prompt or interstitial and then the offer of the next
// level, and the next level, retry and exit.

#include "chapters/common/HubChapter.h"
#include "chapters/hospital/KidPickup_Hospital.h"
#include "chapters/hospital/MsgArrayHospital.h"
#include "chapters/night/ReferenceManager_Night.h"
#include "core/CountDownTimer.h"
#include "core/DialogTypes.h"
#include "core/Kid.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "chapters/common/CamFollowPlayer.h"
#include "services/AdManager_Intersititial.h"

namespace {
using VC = VariableConstants;
using DT = DialogTypes::Dialog_Type;
constexpr float kHandsNearClip = 0.16f;
constexpr float kPlayVolume = 0.02f;
constexpr const char* kChapterPanelKey = "chapter_panel";

void SetAnimatorBool(wm::GameObject* object, const char* name, bool value) {
    if (!object) return;
    if (auto* animator = object->GetComponent<wm::Animator>()) animator->SetBool(name, value);
}

// Sets the near plane of the camera to 0.16, so geometry closer to it than that is not drawn. Both
// the intro and the start of play apply it to weaponCamera.
void HandsNearClip(const wm::Ref<wm::GameObject>& camera) {
    if (!camera) return;
    if (auto* c = camera->GetComponent<wm::Camera>()) c->nearClipPlane = kHandsNearClip;
}

void LoadHome() { wm::SceneManager::LoadScene(ReferenceManager_Night::kHomeScene); }
}  // namespace

// Binds methods to the names by which they are called. StopTimedCalls cancels two of these by the
// same strings, so a renamed entry has to be changed there too.
void ReferenceManager_Night::BindLevelMethods(wm::MethodTable& t) {
    t.Add("OnLevelComplete", &ReferenceManager_Night::OnLevelComplete);
    t.Add("ShowCFCanvas", &ReferenceManager_Night::ShowCFCanvas);
    t.Add("HideCFCanvas", &ReferenceManager_Night::HideCFCanvas);
}

// ---- staging -------------------------------------------------------------------------------------------

void ReferenceManager_Night::InitLevel(int level) { ChapterFlow::InitLevel(level, false); }

void ReferenceManager_Night::OnLevelSetUpStart() { StopTimedCalls(); }

// Drops calls still waiting from the level before. Without this, a step close queued one second
// ahead by OnChatDialogComplete could fire after a quick retry and close the first step of the
// fresh level.
void ReferenceManager_Night::StopTimedCalls() {
    for (const char* pending : {"OnLevelComplete", "OnInstructionComplete", "ShowCFCanvas"}) CancelInvoke(pending);
}

// Brings the scene to the common state from which StageLevel departs: gate and baby shown, house
// exterior and room camera hidden, glows off. It has to run before the staging, or it would undo
// what the level has just set up.
void ReferenceManager_Night::ResetAllObjects() {
    VC::IS_LEVEL_FAILED = false;
    SetAnimatorBool(baby.get(), "isCrying", false);
    is_stop_rotation = false;
    DialogUtils::isGameOvered = false;
    HideGameFinishParticles();
    SetShown(car_camera, false);
    for (auto* hidden : {&toy_hand, &house_exterior, &hintButton}) SetShown(*hidden, false);
    // Every glow is switched off, because staging turns on at most one and does not clear the one
    // left by another level.
    for (size_t i = 0; i < highlightedObjects.size(); ++i) hub_chapter::Glow(*this, static_cast<int>(i), false);
    SetShown(doctor_room_camera, false);
    ShowCFCanvas();
    // Shown by default; the levels that need the gate out of the way hide it again in StageLevel.
    SetShown(gate_gaurage, true);
    SetShown(baby, true);
    is_current_level_completed = false;
    isGameOvered = false;
    chating_done = false;
    is_showing_other_chat_d = false;
    has_hand_item = false;
    hand_item = nullptr;
    progress = 0;
    CancelWash();
}

void ReferenceManager_Night::HideLevelObjects(int id) {
    auto* levels = Levels();
    // An id of -1 means that no level has been played yet, as previousLevel starts out. Ids
    // outside the list are ignored as well.
    if (id == -1 || !levels || !InRange(levels->LevelMainObjectList, id)) return;
    SetShown(levels->LevelMainObjectList[static_cast<size_t>(id)], false);
}

void ReferenceManager_Night::ShowIntro(int level) {
    has_hand_item = false;
    isPaused = false;
    // Two numbers are in play here: current_level_id is the position in the menu, while `level` is
    // the hospital level that selects the title. OnNext translates the first into the second
    // through levelSelectiveIds.
    hub_chapter::ShowLevelIntro(VC::current_level_id, MsgArrayHospital::Title(level));
    if (auto* sounds = SoundManager_Hospital::Instance(); sounds && !sounds->sound_AS.empty() && sounds->sound_AS[0]) {
        // The player's mute choice is copied to the first audio source before the background sound
        // starts.
        sounds->sound_AS[0]->mute = sounds->isMuted;
        sounds->PlayBGSound();
    }
    HandsNearClip(weaponCamera);
}

void ReferenceManager_Night::SetupLevel(int level) {
    ResetCurrentLevel(level);
    StageLevel(level);
}

// Makes the level's kid the active one, which the pause and chat code then animates. With `toSpot`
// the kid is also moved to the first entry of its kid_positions, if there is one.
void ReferenceManager_Night::TakeKid(int level, bool toSpot) {
    auto* levels = Levels();
    if (!levels || !InRange(levels->LevelMainObjectList, level)) return;
    const auto& root = levels->LevelMainObjectList[static_cast<size_t>(level)];
    // Child 3 exists only when there are at least four children. With fewer, the method leaves
    // active_kid as it was.
    if (!root || root->transform()->childCount() <= 3) return;
    active_kid = root->transform()->GetChild(3)->gameObject();
    SetShown(active_kid, true);
    // The agent goes off before the kid is placed, since an enabled navigation agent drives the
    // transform itself and could pull the kid away from the pose set below.
    if (auto* agent = active_kid->GetComponent<wm::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* animator = active_kid->GetComponent<wm::Animator>()) animator->SetEnabled(true);
    auto* walker = active_kid->GetComponent<KidPickup_Hospital>();
    if (toSpot && walker && !walker->kid_positions.empty() && walker->kid_positions[0])
    {
        active_kid->transform()->SetPosition(walker->kid_positions[0]->position());
        active_kid->transform()->SetRotation(walker->kid_positions[0]->rotation());
    }
}

// Only moves the camera and does not show it. An index outside cam_positions or an empty entry
// leaves the camera where it is.
void ReferenceManager_Night::RoomCameraTo(int pose) {
    auto* follow = doctor_room_camera ? doctor_room_camera->GetComponent<CamFollowPlayer>() : nullptr;
    if (!follow || !InRange(follow->cam_positions, pose) || !follow->cam_positions[static_cast<size_t>(pose)]) return;
    const wm::Transform* at = follow->cam_positions[static_cast<size_t>(pose)].get();
    doctor_room_camera->transform()->SetPosition(at->position());
    doctor_room_camera->transform()->SetRotation(at->rotation());
}

// Applies just what a level changes against the state left by ResetAllObjects. Levels that need no
// change fall through to the default.
void ReferenceManager_Night::StageLevel(int level) {
    using L = VariableConstants;
    auto* levels = Levels();
    switch (level) {
        case L::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL:
            SetShown(gate_gaurage, false);
            TakeKid(level, true);
            // The crying is only noted here and begins in OnPositiveButton, so the baby stays
            // quiet while the intro is up.
            is_start_baby_cry = true;
            EnableGlow(4);
            break;
        case L::LEVEL_HOSPITAL_ENTER_TO_HOSPITAL:
            TakeKid(level, true);
            if (levels && InRange(levels->LevelMainObjectList, level)) {
                const auto& root = levels->LevelMainObjectList[static_cast<size_t>(level)];
                // Child 4 of the level's main object carries the animator to open, so at least
                // five children are needed.
                if (root && root->transform()->childCount() > 4)
                    SetAnimatorBool(root->transform()->GetChild(4)->gameObject(), "isOpen", true);
            }
            break;
        case L::LEVEL_HOSPITAL_BABY_CHECKUP: EnableGlow(3); break;
        case L::LEVEL_HOSPITAL_BABY_INJECTION:
        case L::LEVEL_HOSPITAL_KID_DROPS:
            // The two levels share the room camera but not its pose: the injection uses entry 1 of
            // cam_positions, the kid's drops entry 2. Only the drops level also hides the gate and
            // takes a kid.
            RoomCameraTo(level == L::LEVEL_HOSPITAL_BABY_INJECTION ? 1 : 2);
            if (level == L::LEVEL_HOSPITAL_KID_DROPS) {
                SetShown(gate_gaurage, false);
                TakeKid(level, true);
            }
            break;
        case L::LEVEL_HOSPITAL_KID_CHECKUP:
            SetShown(gate_gaurage, false);
            TakeKid(level, true);
            EnableGlow(2);
            break;
        case L::LEVEL_HOSPITAL_LEAVE_HOSPITAL:
            SetShown(house_exterior, true);
            SetShown(gate_gaurage, false);
            TakeKid(level, true);
            break;
        case L::LEVEL_HOSPITAL_DROPS_BABY:
            SetShown(house_exterior, true);
            SetShown(gate_gaurage, false);
            SetShown(baby, false);
            // The animator to open sits on the parent of the first step's object, so it is reached
            // through the instruction list and skipped when the list, the object or the parent is
            // missing.
            if (current_level_obj && !current_level_obj->_instructions.empty())
                if (auto* first = current_level_obj->_instructions[0].instruction_object.get())
                    if (auto* parent = first->transform()->parent()) SetAnimatorBool(parent->gameObject(), "isOpen", true);
            EnableGlow(1);
            TakeKid(level, true);
            break;
        default: break;
    }
}

void ReferenceManager_Night::setPosition() { hub_chapter::PlaceAtStartPose(*this); }

void ReferenceManager_Night::SetMapPoint(int id) { hub_chapter::SetMapPoint(*this, id); }

// Takes the map point from the step now running. Nothing is changed when there is no level or the
// step index lies outside its instructions.
void ReferenceManager_Night::SetMapPoint() {
    if (!current_level_obj || !InRange(current_level_obj->_instructions, LevelManager::current_level_instruction))
        return;
    SetMapPoint(current_level_obj->_instructions[static_cast<size_t>(LevelManager::current_level_instruction)].map_point_id);
}

void ReferenceManager_Night::activatePath(int id) { hub_chapter::ActivatePath(*this, id); }

void ReferenceManager_Night::EnableGlow(int id) { hub_chapter::Glow(*this, id, true); }

// ---- start of play ----------------------------------------------------------------------------------------

void ReferenceManager_Night::OnMsgPositiveBtnClick() {
    // The hub answers with callback 0, which starts the level.
    if (auto* hub = DialogUtils::Instance()) return hub->OnMsgPositiveBtnClick();
    OnPositiveButton();
}

// Serves two situations: after an error it lets the interrupted level run on, otherwise it starts
// the level's play.
void ReferenceManager_Night::OnPositiveButton() {
    auto* timer = CountDownTimer::Instance();
    // Reading the flag also clears it, so one error resumes just once and the next press starts a
    // level normally. The resume path keeps the remaining time, whereas StartTimer below begins
    // again from _level_time.
    if (std::exchange(wasError, false)) {
        isPaused = false;
        if (timer) timer->PlayTimer();
    } else {
        if (auto* sounds = SoundManager_Hospital::Instance(); sounds && !sounds->sound_AS.empty() && sounds->sound_AS[0])
            sounds->sound_AS[0]->volume = kPlayVolume;
        ShowCFCanvas();
        if (timer && current_level_obj) timer->StartTimer(current_level_obj->_level_time);
        SetShown(footSteps, false);
    }
    // Consumes the note left by StageLevel, so the crying is started once for each staging and not
    // again when play resumes after an error.
    if (std::exchange(is_start_baby_cry, false)) SetAnimatorBool(baby.get(), "isCrying", true);
    HandsNearClip(weaponCamera);
}

void ReferenceManager_Night::Set_Hand_Item(wm::GameObject* item) {
    hand_item = item;
    // Derived from the pointer so that the two fields cannot disagree; passing null empties the
    // hand.
    has_hand_item = item != nullptr;
}

// Closes the current step when the object used is the one that step names. During step 2, for
// example, using the object of step 3 has no effect, and neither does any use once the level is
// completed.
void ReferenceManager_Night::OnHospitalObjectUsed(wm::GameObject* object, bool held) {
    if (!object || !current_level_obj || is_current_level_completed) return;
    const int at = LevelManager::current_level_instruction;
    if (!InRange(current_level_obj->_instructions, at) ||
        current_level_obj->_instructions[static_cast<size_t>(at)].instruction_object.get() != object)
        return;
    // The hand is filled before the step closes, so whatever OnInstructionComplete leads to
    // already finds the item there.
    if (held) Set_Hand_Item(object);
    OnInstructionComplete();
}

void ReferenceManager_Night::SetBabyCry() { SetAnimatorBool(baby.get(), "isCrying", true); }

void ReferenceManager_Night::PlayKidHi() {
    // A trigger is used up by the transition it starts, so unlike the crying and sitting bools it
    // needs no later reset.
    if (auto* animator = active_kid ? active_kid->GetComponent<wm::Animator>() : nullptr) animator->SetTrigger("is_hi");
}

// Decides by level whether the end of a chat also closes the step. In levels not listed it only
// hides the canvas.
void ReferenceManager_Night::OnChatDialogComplete() {
    SetShown(CFCanvas, false);
    using L = VariableConstants;
    switch (currentLevel) {
        case L::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL:
            chating_done = true;
            SetShown(mom_kidsroom_collider2, true);
            // Showing the object does not enable a collider component that was disabled on it, so
            // both are switched on.
            if (mom_kidsroom_collider2)
                if (auto* collider = mom_kidsroom_collider2->GetComponent<wm::Collider>()) collider->SetEnabled(true);
            return OnInstructionComplete();
        case L::LEVEL_HOSPITAL_ENTER_TO_HOSPITAL:
            SetAnimatorBool(active_kid.get(), "is_sitting", true);
            return OnInstructionComplete();
        case L::LEVEL_HOSPITAL_BABY_CHECKUP:
            // Only the chat marked by is_showing_other_chat_d closes the step in this level; a
            // chat that ends without the mark leaves the step open.
            if (is_showing_other_chat_d) OnInstructionComplete();
            return;
        case L::LEVEL_HOSPITAL_KID_CHECKUP:
            // If the hub's chat callback has already set chating_done, it has closed the step too,
            // so the flag is just consumed. Otherwise the step closes one second later, unless
            // StopTimedCalls cancels it first.
            if (!std::exchange(chating_done, false)) Invoke("OnInstructionComplete", 1);
            return;
        case L::LEVEL_HOSPITAL_KID_DROPS: return OnInstructionComplete();
        default: return;
    }
}

// ---- the play screen ----------------------------------------------------------------------------------------

void ReferenceManager_Night::HideAllDialogs() {
    if (auto* hub = DialogUtils::Instance()) hub->HideAllDialogs(false);
}

void ReferenceManager_Night::ShowCFCanvas() { SetShown(CFCanvas, false); }

void ReferenceManager_Night::HideCFCanvas() { SetShown(CFCanvas, true); }

// Swaps the play screen for the finish screen: the progress and dialog canvases go off, the
// particle camera and its canvas come on. OnNext shows it when the menu's list is exhausted.
void ReferenceManager_Night::ShowGameFinishParticles(bool, bool, bool) {
    SetShown(canvas_progress, false);
    SetShown(canvas_dialog, false);
    SetShown(particlesCamera, true);
    SetShown(canvas_particles, true);
}

void ReferenceManager_Night::HideGameFinishParticles(bool, bool, bool) {
    SetShown(canvas_particles, false);
    SetShown(particlesCamera, false);
    SetShown(canvas_progress, true);
}

void ReferenceManager_Night::OnMessegeDone() {
    // The hub writes its "Done" into the story controllers' texts only: the last step's text stays.
}

// ---- completion ------------------------------------------------------------------------------------------------

void ReferenceManager_Night::OnLevelDone() {
    HideCFCanvas();
    hub_chapter::AnnounceLevelDone<SoundManager_Hospital>();
}

// Clears the finished level away and then takes one of three routes to the same offer: with a
// rating prompt, after an interstitial, or at once when no ad is loaded.
void ReferenceManager_Night::OnLevelComplete() {
    is_advance_pending_ = false;
    // Recorded before OnNext changes currentLevel, while it still names the level just finished.
    previousLevel = currentLevel;
    HideLevelObjects(currentLevel);
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->StopAllSounds();
    SetShown(doctor_room_camera, false);
    ShowCFCanvas();
    auto* hub = DialogUtils::Instance();
    // Menu positions count from 0, hence the + 1. At position 3 the test is 4 % 4 == 0, so the
    // prompt appears and the next point becomes 4 + 0 + 4 = 8. At position 7 it appears again and
    // the point moves to 8 + 1 + 4 = 13.
    if (hasRated == 0 && (VC::current_level_id + 1) % next_ratePoint == 0) {
        next_ratePoint += rateIncrimentor + 4;
        ++rateIncrimentor;
        // The offer is raised first and the rating dialog after it. The return then keeps an
        // interstitial from following in the same completion.
        ShowLevelCompleteDialog();
        if (hub) hub->ShowDialog(DT::RATE_D, false);
        return;
    }
    VC::isGivingRewardfromInterstitialAd = false;
    wm::Ref<ReferenceManager_Night> self(this);
    auto* ads = AdManager_Intersititial::Instance();
    // Without a loaded ad the offer has to be made here, because the callback below would
    // otherwise be the one thing that brings it up.
    if (!ads || !ads->isInterstitialAdLoaded()) return ShowLevelCompleteDialog();
    // The ad ends at some later time, so the callback holds a Ref and checks it before touching
    // the chapter.
    ads->ShowInterAd([self] {
        if (self) self->ShowLevelCompleteDialog();
    });
}

// Without it nothing would answer a completed level: the hub's dialog raises callbacks 4, 5, 6.
void ReferenceManager_Night::ShowLevelCompleteDialog() {
    if (auto* hub = DialogUtils::Instance()) hub->ShowDialog(DT::LEVEL_COMPLETE_D, false);
}

// ---- next, retry and exit -----------------------------------------------------------------------------------------

void ReferenceManager_Night::OnNext() {
    HideAllDialogs();
    previousLevel = currentLevel;
    ++VC::current_level_id;
    auto* levels = Levels();
    // Past the menu's list is the chapter's end, as reaching `maxLevelNo` is.
    if (!levels || !InRange(levels->levelSelectiveIds, VC::current_level_id)) {
        UnlockNextChapter();
        return ShowGameFinishParticles();
    }
    // The list maps a menu position to a level id, and the two need not be equal. Before position
    // maxLevelNo, an id of 0 or less is not staged and currentLevel stays as it is.
    const int next = levels->levelSelectiveIds[static_cast<size_t>(VC::current_level_id)].id;
    if (VC::current_level_id < maxLevelNo && next <= 0) return;
    currentLevel = next;
    InitLevel(currentLevel);
}

// Stages the same level again: neither currentLevel nor the menu position changes. The hub's game
// over panel is hidden on its own in addition to the dialogs.
void ReferenceManager_Night::OnRetry() {
    isRetrying = true;
    HideAllDialogs();
    if (auto* hub = DialogUtils::Instance()) SetShown(hub->gameOverPanel, false);
    InitLevel(currentLevel);
}

void ReferenceManager_Night::OnLevelExit() {
    if (currentLevel >= maxLevelNo) HideGameFinishParticles();
    if (auto* sounds = SoundManager_Hospital::Instance()) {
        sounds->StopAllSounds();
        // Everything is stopped before the sounds and the background sound are started again, so
        // the level's own sounds do not run on over them.
        sounds->PlayAllSounds();
        sounds->PlayBGSound();
    }
    isPaused = false;
    // Without arguments this drops all pending timed calls of this component, so none can fire
    // while the home scene loads.
    CancelInvoke();
    LoadHome();
}

void ReferenceManager_Night::OnButtonFinishMoreGames() {
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayClickSound2();
    HideGameFinishParticles();
    // Stored in the preferences because the value has to outlive this scene; it is written before
    // the home scene is loaded.
    wm::PlayerPrefs::SetInt(kChapterPanelKey, 1);
    LoadHome();
}
