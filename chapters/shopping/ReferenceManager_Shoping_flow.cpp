// One supermarket level on the shared level machine: the object reset, the start pose taken at
// once, the start of play, the guidance (map marker, footstep paths, glow), the play screen
// and the hand-over to the level-complete screen.

#include <utility>

#include "chapters/common/HubChapter.h"
#include "chapters/shopping/MsgArrayMarket.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/CountDownTimer.h"
#include "core/DialogTypes.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "engine/core/GameObject.h"
#include "frontend/LevelCompleteManager.h"
#include "frontend/TaskListManager.h"
#include "player/FootSteps.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/rig/SmoothMouseLook.h"
#include "services/AdManager_Intersititial.h"

namespace {
using VC = VariableConstants;
constexpr float kCoverLifts = 10;      // the control cover lifts itself this long after it came
constexpr float kCountdownDelay = 1;  // from the start of play to the countdown
constexpr int kMiniMapFrom = VC::LEVEL_MARKET_BUY_TV;  // from this level the mini-map shows at once

FootSteps* Paths(const wm::Ref<wm::GameObject>& holder) { return holder ? holder->GetComponent<FootSteps>() : nullptr; }
}  // namespace

// Invoke and CancelInvoke go by these strings: OnPositiveButton schedules "StartCD", HideCFCanvas
// schedules "ShowCFCanvas", and OnLevelSetUpStart cancels both, so a name has to change in all
// those places together.
void ReferenceManager_Shoping::BindFlowMethods(wm::MethodTable& t) {
    t.Add("StartCD", &ReferenceManager_Shoping::StartCD);
    t.Add("OnLevelComplete", &ReferenceManager_Shoping::OnLevelComplete);
    t.Add("ShowCFCanvas", &ReferenceManager_Shoping::ShowCFCanvas);
    t.Add("HideCFCanvas", &ReferenceManager_Shoping::HideCFCanvas);
}

// ---- the staging frame --------------------------------------------------------------------------------

void ReferenceManager_Shoping::OnLevelSetUpStart() {
    // What the last level still had pending must not reach the new one.
    for (const char* pending : {"OnInstructionComplete", "StartCD", "ShowCFCanvas", "TurnOnCarCamera", "PlayCarAnim_H_To_S",
                                "PlayCarAnim_S_To_H", "TurnOffCarCamera", "CloseCarBackDoorAnim", "PlayDoorCloseSound",
                                "PlayCar"})
        CancelInvoke(pending);
    // IS_FIRST_LEVEL holds until OnPositiveButton clears it, so the first level comes up without
    // this fade and later ones get it.
    if (auto* manager = StoreManager::Instance(); manager && !VC::IS_FIRST_LEVEL) manager->ShowFading(nullptr);
}

void ReferenceManager_Shoping::OnChatEnd() {
    // The first level of every plan starts with an interstitial request.
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
}

// Brings the state that levels share back to a fresh start: glows, flags, timer text, guidance,
// props and sounds. A new flag that must not outlive its level belongs here, or it carries over
// into the next one.
void ReferenceManager_Shoping::ResetAllObjects() {
    // The whole list is cleared because previous_glow_id remembers just a single object.
    for (size_t i = 0; i < highlightedObjects.size(); ++i) DisableGlow(static_cast<int>(i));
    VC::IS_LEVEL_FAILED = false;
    ShowCFCanvas();
    if (auto* hub = DialogUtils::Instance()) SetShown(hub->currenTaskContent, true);
    DialogUtils::isGameOvered = false;
    is_current_level_completed = false;
    isGameOvered = false;
    is_ad_giving_reward = false;
    VC::is_unlocking_next_level = false;
    chating_done = false;
    // OnPositiveButton reads this flag; left true, the new level would resume the old timer
    // instead of scheduling StartCD.
    wasError = false;
    isGettingMoreTime = false;
    VC::isGivingRewardfromInterstitialAd = false;
    if (auto* timer = CountDownTimer::Instance()) timer->ResetTimerText();
    SetShown(footSteps, false);
    SetShown(hintButton, false);
    // The comparison relies on the numeric order of the level ids. In earlier levels the mini-map
    // stays hidden until SetMapPoint gets a non-negative id.
    SetShown(miniMap, currentLevel >= kMiniMapFrom);
    SetShown(mapObject, true);
    // Hiding the holder does not change each path's own state, so the paths are hidden one by one;
    // otherwise an old one could return with the holder.
    if (FootSteps* paths = Paths(footSteps))
        for (const auto& path : paths->levelPaths) SetShown(path, false);
    ResetLevelProps();
    if (auto* sounds = SoundManager_Shoping::Instance()) {
        sounds->SetValume(false);
        sounds->StopAllSounds();
    }
}

// The task list is optional: without its manager or texts for this level it is skipped and the
// level is still set up. The reset comes before the staging, so that StageLevel works on a cleared
// level.
void ReferenceManager_Shoping::SetupLevel(int level) {
    auto* texts = MsgArrayMarket::Instance();
    if (auto* tasks = TaskListManager::Instance(); tasks && texts && InRange(texts->taskMsgList2, level))
        tasks->SetupTasks(texts->taskMsgList2[static_cast<size_t>(level)]);
    ResetCurrentLevel(level);
    StageLevel(level);
}

void ReferenceManager_Shoping::HideLevelObjects(int id) {
    auto* levels = Levels();
    if (levels && InRange(levels->LevelMainObjectList, id))
        SetShown(levels->LevelMainObjectList[static_cast<size_t>(id)], false);
}

void ReferenceManager_Shoping::setPosition() { PlaceAtStartPose(); }

void ReferenceManager_Shoping::PlaceAtStartPose() { hub_chapter::PlaceAtStartPose(*this); }

void ReferenceManager_Shoping::OnAdvanceOffline() {
    // Set before the early return, so even when no dialog is opened here the next
    // OnCloseNetworkDialog reads and clears it and calls StartNextLevel again.
    advanceWaitsNetwork_ = true;
    auto* manager = StoreManager::Instance();
    if (VC::IS_FIRST_LEVEL || !manager) return;
    // The dialog opens from the fade's callback, which captures nothing and so does not depend on
    // this object still being there.
    manager->ShowFading([] {
        if (auto* hub = DialogUtils::Instance()) hub->ShowDialog(DialogTypes::Dialog_Type::NETWORK_D, false);
    });
}

// ---- start of play ---------------------------------------------------------------------------------------

void ReferenceManager_Shoping::OnMsgPositiveBtnClick() {
    // The hub answers with callback 0, which starts the level.
    if (auto* hub = DialogUtils::Instance()) return hub->OnMsgPositiveBtnClick();
    // Without a hub no callback would reach OnDialogUtilsCallback, so the level is started
    // directly.
    OnLevelStart();
}

void ReferenceManager_Shoping::OnLevelStart() {
    if (auto* sounds = SoundManager_Shoping::Instance()) sounds->PlayBGSound();
    // This shows canvas_dialog as well as canvas_progress, so the dialog canvas has to be hidden
    // after it, not before.
    HideGameFinishParticles(true, false);
    SetShown(canvas_progress, true);
    SetShown(canvas_dialog, false);
    OnPositiveButton();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowGamePlayBanner();
}

// One button serves two cases. After an error, flagged by Type_On_Error, only the pause is lifted
// and the timer resumed; otherwise the controls are uncovered and the countdown is scheduled for a
// second later.
void ReferenceManager_Shoping::OnPositiveButton() {
    heard.emplace_back("OnPositiveButton");
    auto* timer = CountDownTimer::Instance();
    // exchange reads and clears the flag in one step, so the next press counts as a normal start
    // unless another error comes first.
    if (std::exchange(wasError, false)) {
        isPaused = false;
        if (timer) timer->PlayTimer();
    } else {
        ShowCFCanvas();
        Invoke("StartCD", kCountdownDelay);
        SetShown(footSteps, false);
    }
    VC::IS_FIRST_LEVEL = false;
    SetShown(MsgCanvas, false);
    // Jack heads off with the mother at once in the supermarket's own errands.
    if (currentLevel == VC::LEVEL_MARKET_BUY_ICE_CREAM || currentLevel == VC::LEVEL_MARKET_BUY_BOOK)
        StartKidWalkAnimToCar();
}

// Runs a second after it was scheduled, so the timer and the level are tested at that moment, and
// the time limit is the one the level has then.
void ReferenceManager_Shoping::StartCD() {
    if (auto* timer = CountDownTimer::Instance(); timer && current_level_obj)
        timer->StartTimer(current_level_obj->_level_time);
}

// ---- guidance -----------------------------------------------------------------------------------------------

void ReferenceManager_Shoping::SetMapPoint(int id) {
    // A negative point keeps the marker where the last step put it.
    if (id < 0) return;
    // Shown before the point is looked up, so an id past the end of the list still brings up the
    // mini-map, with the marker left where it was.
    SetShown(miniMap, true);
    auto* levels = Levels();
    if (!levels || !InRange(levels->mapPositions, id) || !mapObject) return;
    mapObject->transform()->SetLocalPosition(levels->mapPositions[static_cast<size_t>(id)].position);
    SetShown(mapObject, true);
}

// Takes the point of the step now in progress; with no level, or an index outside its steps,
// nothing changes.
void ReferenceManager_Shoping::SetMapPoint() {
    if (current_level_obj && InRange(current_level_obj->_instructions, LevelManager::current_level_instruction))
        SetMapPoint(current_level_obj->_instructions[static_cast<size_t>(LevelManager::current_level_instruction)]
                        .map_point_id);
}

void ReferenceManager_Shoping::activatePath(int id) {
    FootSteps* paths = Paths(footSteps);
    // The id is checked before the other paths are hidden, so a wrong one leaves the present path
    // as it is.
    if (!paths || !InRange(paths->levelPaths, id)) return;
    for (const auto& path : paths->levelPaths) SetShown(path, false);
    SetShown(paths->levelPaths[static_cast<size_t>(id)], true);
}

// Moves the glow from one object to the next through previous_glow_id: with 4 lit, EnableGlow(7)
// clears 4, lights 7 and stores 7. Clearing first also means that asking for the lit id again does
// not add a second glow. The bool is ignored.
void ReferenceManager_Shoping::EnableGlow(int id, bool) {
    if (!InRange(highlightedObjects, id)) return;
    DisableGlow(previous_glow_id);
    if (auto* object = highlightedObjects[static_cast<size_t>(id)].get())
        if (auto* glow = object->GetComponent<GlowingMaterial_Setting>()) glow->Add_Glowing();
    previous_glow_id = id;
}

// An id outside the list is ignored, so EnableGlow can pass previous_glow_id unchecked. The stored
// id itself is not changed here.
void ReferenceManager_Shoping::DisableGlow(int id) {
    if (!InRange(highlightedObjects, id)) return;
    if (auto* object = highlightedObjects[static_cast<size_t>(id)].get())
        if (auto* glow = object->GetComponent<GlowingMaterial_Setting>()) glow->Remove_Glowing();
}

void ReferenceManager_Shoping::OnInstructionComplete() {
    heard.emplace_back("OnInstructionComplete");
    // The ChapterFlow:: prefix is needed to reach the shared step logic; without it this method
    // would call itself without end.
    ChapterFlow::OnInstructionComplete();
}

// ---- the play screen ---------------------------------------------------------------------------------------

void ReferenceManager_Shoping::ShowGameFinishParticles(bool, bool, bool) {
    // The three arguments are ignored. HideGameFinishParticles brings back the first two canvases
    // but not MsgCanvas.
    SetShown(canvas_progress, false);
    SetShown(canvas_dialog, false);
    SetShown(MsgCanvas, false);
}

void ReferenceManager_Shoping::HideGameFinishParticles(bool, bool, bool) {
    SetShown(canvas_progress, true);
    SetShown(canvas_dialog, true);
}

// The name reads backwards: this raises the cover over the controls, and ShowCFCanvas takes it
// away. The delayed lift keeps the controls from staying blocked when nothing else calls
// ShowCFCanvas.
void ReferenceManager_Shoping::HideCFCanvas() {
    SetShown(CFCanvas, true);
    // The check-out keeps its cover until the level's own code lifts it.
    if (currentLevel != VC::LEVEL_MARKET_CHECK_OUT) Invoke("ShowCFCanvas", kCoverLifts);
}

void ReferenceManager_Shoping::ShowCFCanvas() { SetShown(CFCanvas, false); }

// ---- completion and the hand-over -----------------------------------------------------------------------------

void ReferenceManager_Shoping::OnLevelDone() {
    // The controls stay covered until OnLevelComplete lifts the cover or, outside the check-out,
    // the ten-second lift comes first.
    HideCFCanvas();
    hub_chapter::AnnounceLevelDone<SoundManager_Shoping>();
}

void ReferenceManager_Shoping::OnMessegeDone() {
    if (currentTaskMsg) currentTaskMsg->text = "Done";
}

// Puts the finished level away, then opens the complete screen, whose callbacks lead on to
// OnLCStart and StartNextLevel. The pass event is sent before the early return, so it goes out
// even when there is no StoreManager or level object to open the screen with.
void ReferenceManager_Shoping::OnLevelComplete() {
    previousLevel = currentLevel;
    HideLevelObjects(currentLevel);
    if (auto* sounds = SoundManager_Shoping::Instance()) sounds->StopAllSounds();
    ShowCFCanvas();
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::PASS);
    auto* manager = StoreManager::Instance();
    if (!manager || !current_level_obj) return;
    // The screen's callbacks can run after this method has returned, so they carry a Ref and test
    // it before use instead of capturing a bare this.
    wm::Ref<ReferenceManager_Shoping> self(this);
    manager->ShowCompleteDialog(
        VC::current_level_id, current_level_obj->_level_time, [self] { if (self) self->OnLCStart(); }, nullptr,
        [] {
            // No thanks: an interstitial online; offline the screen's Next at once.
            if (VC::IsNetworkAvailable()) {
                VC::isGivingRewardfromInterstitialAd = false;
                if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
            } else if (auto* screen = LevelCompleteManager::Instance()) {
                screen->ShowNext();
            }
        },
        [self] { if (self) self->StartNextLevel(); }, nullptr);
}

void ReferenceManager_Shoping::HideAllDialogs() {
    if (auto* hub = DialogUtils::Instance()) hub->HideAllDialogs(false);
}
