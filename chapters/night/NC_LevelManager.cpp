// The night level manager's start, subscriptions, story opening, staging and completion.

#include "chapters/night/NC_LevelManager.h"

#include "chapters/common/ChapterFlow.ipp"
#include "chapters/common/StoryPosition.h"
#include "chapters/night/Ad_Manager.h"
#include "chapters/night/NC_Baby.h"
#include "chapters/night/NC_Level.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/house/EnvironmentManager.h"
#include "chapters/shopping/LevelItem_Shoping.h"
#include "engine/render/Camera.h"
#include "core/ProgressUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "frontend/KeysUIController.h"
#include "frontend/StorePanel.h"
#include "player/HandCameraSettings.h"

// Drives one night level from scene load to hand-over, on top of the shared ChapterFlow machine.
// OnEnable and Start subscribe handlers, restore the saved position and queue the story opening as
// delayed calls by name; InitLevel then stages a level, and OnPositiveButton starts its timer and
// script. Completion passes through OnLevelDone, OnLevelComplete and Show_LC_Dialog, whose
// callbacks lead into the next level. Progress lives in static members and VariableConstants,
// which outlast a scene, and in PlayerPrefs, so Start has to set them again each time. Singletons
// are tested for null before use, so a scene lacking one skips that step.
WM_REGISTER_COMPONENT(NC_LevelManager)

template void ChapterFlow<NC_LevelManager>::BindMethods(wm::MethodTable&);
// These explicit instantiations emit the shared members for this chapter here, where
// ChapterFlow.ipp supplies the bodies; other sources can then link to them with the header alone.
template void ChapterFlow<NC_LevelManager>::ShowCompleteDialog();
template void ChapterFlow<NC_LevelManager>::StartNextLevel();
template void ChapterFlow<NC_LevelManager>::OnLCStart();
template int ChapterFlow<NC_LevelManager>::GetCurrentLevel();
template LevelManager* ChapterFlow<NC_LevelManager>::Levels() const;
template void ChapterFlow<NC_LevelManager>::OnChatMessageEvent(const std::string&);

namespace {
// The initializer runs for its side effect: it hands Reset to StaticReset under this name, and
// nothing reads the bool itself.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("NC_LevelManager", [] { NC_LevelManager::Reset(); });
using VC = VariableConstants;
constexpr int kNightScene = 5;
constexpr const char* kCleaningScene = "cleaning_scene";

// The cover over the on-screen controls: up withholds them.
void Cover(bool up) {
    // Without a UI manager the request is dropped, not remembered, so a cover asked for too early
    // has no later effect.
    auto* ui = NC_UIManager::Instance();
    if (!ui) return;
    if (up)
        ui->HideCFCanvas();
    else
        ui->ShowCFCanvas();
}

bool InCleaningScene() { return wm::SceneManager::GetActiveScene().name() == kCleaningScene; }

// A saved child index, checked against the level objects: a value unfit for use restarts
// the story at its first plan, as every chapter does, and writes nothing.
int SavedLevelIndex(int children) {
    // With 16 level objects, a saved 15 is kept, while 16 or -1 gives 0. With no children there is
    // no upper bound to check against, so any value from 0 up is accepted.
    const int saved = wm::PlayerPrefs::GetInt("currentLevel5", 0);
    if (saved >= 0 && (children == 0 || saved < children)) return saved;
    wm::Log::Warning("night: saved level " + std::to_string(saved) + " is not a level; the story starts again");
    return 0;
}
}  // namespace

void NC_LevelManager::Reset() {
    // Static members keep their values when the component goes away, so they are cleared here and
    // not in a constructor. The story position in VariableConstants is not part of this reset.
    currentLevel = previousLevel = current_level_instruction = current_interacted_object_id = 0;
    current_interacted_object = nullptr;
    currentMiniGameObject = nullptr;
    max_completed_level = kMenuMaxLevel;
}

void NC_LevelManager::BindMethods(wm::MethodTable& t) {
    using M = NC_LevelManager;
    // Delayed calls of the start and the hand-over.
    t.Add("EnableValues", &M::EnableValues);
    // Invoke finds these methods by their string, so renaming one means changing the string here
    // and at each Invoke call together; the compiler does not notice a mismatch.
    t.Add("SetupEnvironMent", &M::SetupEnvironMent);
    t.Add("SetCameraNear", &M::SetCameraNear);
    t.Add("SetupChating", &M::SetupChating);
    t.Add("ShowChating", &M::ShowChating);
    t.Add("ShowChatEndAd", &M::ShowChatEndAd);
    t.Add("OnLevelComplete", &M::OnLevelComplete);
    t.Add("SetNextInvoke", &M::SetNextInvoke);
    t.Add("ShowDelayMessage", &M::ShowDelayMessage);
    // What scene events, animation events and chats call by name.
    t.Add("InstructionEnd", &M::InstructionEnd);
    t.Add("PlayInstructionEnd", &M::PlayInstructionEnd);
    t.Add("OnInstructionComplete", &M::OnInstructionComplete);
    t.Add("OnCloseChating", &M::OnCloseChating);
    t.Add("OnThrowObject", &M::OnThrowObject);
    t.Add("OnAnimationEvent", &M::OnAnimationEvent);
    t.Add("OnTriggerEnterEvent", &M::OnTriggerEnterEvent);
    // EnableGlow takes an id and a flag, but a message carries one argument. The raw entry
    // converts that argument to the id and supplies true itself; an argument that is no int is
    // reported as not handled.
    t.AddRaw("EnableGlow", [](wm::Component* c, const wm::Arg& arg) {
        int id = 0;
        if (!wm::MethodTable::Convert(arg, id)) return false;
        static_cast<M*>(c)->EnableGlow(id, true);
        return true;
    });
    t.Add("DisableGlow", &M::DisableGlow);
    // activatePath is overloaded, so the cast is needed to pick the version taking one id; the
    // vector version cannot be reached by name.
    t.Add("activatePath", static_cast<void (M::*)(int)>(&M::activatePath));
    t.Add("OnLevelSelected", &M::OnLevelSelected);
    t.Add("OnLevelExit", &M::OnLevelExit);
    t.Add("NextLevel", &M::NextLevel);
    t.Add("OnTimesUp", &M::OnTimesUp);
    t.Add("OnPaused", &M::OnPaused);
    t.Add("OnChatDialogComplete", &M::OnChatDialogComplete);
    t.Add("ThrowObjeCompleteEvent", &M::ThrowObjeCompleteEvent);
    t.Add("PickUpItem", &M::PickUpItem);
    t.Add("ThrowItem", &M::ThrowItem);
    t.Add("OnHintClick", &M::OnHintClick);
    t.Add("OncurrencyPoped", &M::OncurrencyPoped);
    t.Add("setPosition", &M::setPosition);
    t.Add("HideLoadingsDialog", &M::HideLoadingsDialog);
    t.Add("SetBabyCry", &M::SetBabyCry);
    t.Add("PlayKidHi", &M::PlayKidHi);
    // What level scripts and scene events ask of the hands, the baby and the store.
    t.Add("SetHandsTexture", &M::SetHandsTexture);
    t.Add("SetHandsDTexture", &M::SetHandsDTexture);
    t.Add("EnableIKAnim", &M::EnableIKAnim);
    t.Add("DisableIKAnim", &M::DisableIKAnim);
    t.Add("EnableBabyIKAnim", &M::EnableBabyIKAnim);
    t.Add("DisableBabyIKAnim", &M::DisableBabyIKAnim);
    t.Add("PlayPickupAnimation", &M::PlayPickupAnimation);
    t.Add("PlayPlateSoapAnimation", &M::PlayPlateSoapAnimation);
    t.Add("ShowBabyClothes", &M::ShowBabyClothes);
    t.Add("SetStoreTextures", &M::SetStoreTextures);
}

void NC_LevelManager::visit(wm::FieldVisitor& v) {
    // The visitor is given just the scene's own data. References such as fpsCamera and MsgCanvas
    // are left out because TakeSharedReferences fills them at start.
    v.field("levels", levels);
    v.field("level_data", level_data);
    v.field("maxLevelNo", maxLevelNo);
    v.field("showPauseDialog", showPauseDialog);
}

// ---- subscriptions ------------------------------------------------------------------------------------

void NC_LevelManager::OnEnable() {
    SetStoreTextures();
    // The dialog, timer, coin and progress subscriptions wait one second; until then the hub's
    // answers do not reach this object through them.
    Invoke("EnableValues", 1);
    DisableIKAnim();
    DisableBabyIKAnim();
    if (auto* manager = StoreManager::Instance()) manager->HideStoreCanvas(false);
    isPlayerHandFree = false;
    is_current_level_completed = false;
    KeysUIController::OnCurrencyPressedAction.Subscribe([this] { OncurrencyPoped(); }, this);
    // Dropping the old handler first keeps a single one when the component is enabled again, so a
    // menu choice does not start its level twice.
    LevelItem_Shoping::OnlevelSelect.UnsubscribeOwner(this);
    LevelItem_Shoping::OnlevelSelect.Subscribe([this] { OnLevelSelected(); }, this);
}

void NC_LevelManager::RegisterDialogEvent() {
    // The id doubles as the flag: 0 means not subscribed. OnDisable puts it back to 0, which lets
    // the next enable subscribe again.
    if (answerSubscription_) return;
    answerSubscription_ = NC_DialogUtils::OnCallback.Subscribe([this](CT type) { OnNC_DialogUtilsCallback(type); }, this);
}

void NC_LevelManager::EnableValues() {
    RegisterDialogEvent();
    if (!clickSubscription_) clickSubscription_ = NC_DialogUtils::ClickSound.Subscribe([this] { OnSoundClick(); }, this);
    // The countdown's time-up reaches the running chapter's OnGameOver itself.
    CountDownTimer::PlayTickTockSound.UnsubscribeOwner(this);
    // These events keep no id here; they are removed by owner before each subscribe, so running
    // this method twice still leaves one handler per event.
    CountDownTimer::PlayTickTockSound.Subscribe([this] { PlayTikTokSound(); }, this);
    StorePanel::OnCoinsGiven.UnsubscribeOwner(this);
    StorePanel::OnCoinsGiven.Subscribe([this] { OnCoinsCollected(); }, this);
    ProgressUtils::OnProgressResponse.UnsubscribeOwner(this);
    ProgressUtils::OnProgressResponse.Subscribe(
        [](ProgressUtils::Progress_Status status) {
            // The controls are withheld while a progress runs and return when it completes; other
            // statuses change nothing. The lambda uses no member, yet names this object as owner
            // so that OnDisable can remove it.
            if (status == ProgressUtils::Progress_Status::PROGRESS_START) Cover(true);
            if (status == ProgressUtils::Progress_Status::PROGRESS_COMPLETE) Cover(false);
        },
        this);
}

void NC_LevelManager::OnDisable() {
    NC_DialogUtils::OnCallback.Unsubscribe(answerSubscription_);
    NC_DialogUtils::ClickSound.Unsubscribe(clickSubscription_);
    answerSubscription_ = clickSubscription_ = 0;
    CountDownTimer::PlayTickTockSound.UnsubscribeOwner(this);
    ProgressUtils::OnProgressResponse.UnsubscribeOwner(this);
    StorePanel::OnCoinsGiven.UnsubscribeOwner(this);
    KeysUIController::OnCurrencyPressedAction.UnsubscribeOwner(this);
    // Also drops a pending EnableValues. If the object is disabled within its first second, that
    // call would otherwise subscribe handlers just after they were removed.
    CancelInvoke();
}

void NC_LevelManager::OnDestroy() {
    // The handlers capture this object, so they are removed before the base teardown, whether or
    // not a disable came first.
    OnDisable();
    ChapterFlow::OnDestroy();
}

// ---- scene start --------------------------------------------------------------------------------------

void NC_LevelManager::TakeSharedReferences() {
    // The shared machine reads these as members of the chapter itself, so they are copied from the
    // reference holder and the hub. With no holder or hub in the scene the fields keep what they
    // had.
    if (auto* refs = NC_ReferenceManager::Instance()) {
        fpsCamera = refs->fpsCamera;
        levelManager = refs->levelManager;
        footSteps = refs->footSteps;
        hintButton = refs->hintButton;
        game_finsh_d_msg_text = refs->game_finsh_d_msg_text;
    }
    // The scene's own level_data stands in when the holder supplied no LevelManager object.
    if (!levelManager) levelManager = level_data;
    if (auto* hub = NC_DialogUtils::Instance()) {
        MsgCanvas = hub->MsgCanvas;
        MsgCompleteDialog = hub->MsgCompleteDialog;
        network_home_dialog = hub->network_home_dialog;
    }
}

void NC_LevelManager::Start() {
    ChapterFlow::Start();
    TakeSharedReferences();
    isPlayerHandFree = true;
    VC::CURRENT_CHAPTER = kChapterNumber;
    // The index is checked against the children of levels, one per level, before it is copied to
    // current_level_id below.
    currentLevel = SavedLevelIndex(levels ? static_cast<int>(levels->transform()->childCount()) : 0);
    wm::Time::SetTimeScale(1);
    VC::IS_FIRST_LEVEL = false;
    auto* refs = NC_ReferenceManager::Instance();
    // The retry mark crosses a scene reload in PlayerPrefs. It must be read here before it is
    // cleared further down; InitLevel then uses up the copy in the reference holder.
    if (refs) refs->isRetrying = wm::PlayerPrefs::GetInt("isRetring", 0) == 1;
    VC::current_level_id = currentLevel;
    max_completed_level = kMenuMaxLevel;
    // A negative stored record counts as nothing completed. This is separate from
    // max_completed_level, which bounds the menu.
    MaxCompletedLevel = std::max(0, wm::PlayerPrefs::GetInt(kCompletedLevelKey, 0));
    if (auto* baby = refs && refs->baby ? refs->baby->GetComponent<NC_Baby>() : nullptr) baby->SetBabyCryAnim(false);
    // A follow walk asked elsewhere must not keep the night's kid after the player.
    VC::IS_KID_FOLLOWING = false;
    VC::SELECTED_PERSON = wm::PlayerPrefs::GetInt(VC::SELECTED_PERSON_KEY, 0);
    if (auto* sounds = SoundManager_Main::Instance()) sounds->PlayBGSound();
    if (refs) refs->is_start_baby_cry = false;
    if (auto* hub = NC_DialogUtils::Instance()) hub->HideAllDialogs(false);
    // The opening runs on delays counted from here: rooms at 0.05 s, chat preparation at 0.1 s,
    // the chat itself 0.5 s after that, so at about 0.6 s, and the camera's near plane at 1 s.
    Invoke("SetupEnvironMent", 0.05f);
    Invoke("SetCameraNear", 1);
    // Cleared once read, so a later ordinary start of the scene is not taken for a retry.
    wm::PlayerPrefs::SetInt("isRetring", 0);
    wm::PlayerPrefs::SetInt("isNextLevel", 0);
    Cover(false);
    is_current_level_completed = false;
    if (auto* manager = StoreManager::Instance()) manager->HideLoadingPanel2();
    Invoke("SetupChating", 0.1f);
}

void NC_LevelManager::SetupEnvironMent() {
    if (auto* rooms = EnvironmentManager::Instance()) rooms->SetupRooms();
}

void NC_LevelManager::PlayKidHi() {
    auto* refs = NC_ReferenceManager::Instance();
    if (auto* anim = refs && refs->active_kid ? refs->active_kid->GetComponent<wm::Animator>() : nullptr)
        anim->SetTrigger("is_hi");
}

void NC_LevelManager::SetCameraNear() {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs || !refs->weaponCamera) return;
    // Geometry nearer than this plane is not drawn, so the small distance keeps things held close
    // to the weapon camera visible.
    if (auto* camera = refs->weaponCamera->GetComponent<wm::Camera>()) camera->nearClipPlane = 0.09f;
}

// ---- story opening ------------------------------------------------------------------------------------

void NC_LevelManager::SetupChating() {
    // The cutscene is prepared first and gets half a second before the chat opens.
    if (auto* manager = StoreManager::Instance()) manager->PrepareCUtScene();
    Invoke("ShowChating", 0.5f);
}

// The saved position is checked against the plans: one unfit for use restarts the story.
void NC_LevelManager::ShowChating() {
    if (auto* manager = StoreManager::Instance()) {
        const StoryPosition at = StoryPosition::Saved(manager->level_plans);
        // Plan and position are set before the base method runs, so that it opens the chat with
        // the checked values and not with leftovers of an earlier scene.
        VC::CURRENT_STORY_LEVEL = at.plan;
        VC::CURRENT_LEVEL_ID_OF_LP = at.position;
    }
    // Clears just the stored choice. The value in memory is left alone, and OnChatEnd picks the
    // hands by it.
    wm::PlayerPrefs::SetInt(VC::SELECTED_PERSON_KEY, 0);
    ChapterFlow::ShowChating();
}

void NC_LevelManager::OnChatEnd() {
    auto* refs = NC_ReferenceManager::Instance();
    // The two pairs of hands are switched together so that one shows at a time: person 1 gets
    // grannyHands, any other value gets hands. Without grannyHands neither is touched.
    if (refs && refs->grannyHands) {
        SetShown(refs->grannyHands, VC::SELECTED_PERSON == 1);
        SetShown(refs->hands, VC::SELECTED_PERSON != 1);
    }
}

// ---- staging ------------------------------------------------------------------------------------------

void NC_LevelManager::InitLevel(int LevelNo, bool val) {
    wm::Time::SetTimeScale(1);
    is_current_level_completed = false;
    // A new level: no game over is up any more, whatever the last level left.
    NC_DialogUtils::isGameOvered = false;
    // Level numbers start at 0, so with the default maxLevelNo of 16 the last playable one is 15.
    // A request for 16 unlocks the next chapter and shows the finish, and no level is staged.
    if (LevelNo >= maxLevelNo) {
        UnlockNextChapter();
        SetCameraNear();
        ShowGameFinishParticles();
        return;
    }
    SwitchCamerWithFPSCamera(nullptr, false);
    auto* refs = NC_ReferenceManager::Instance();
    // The exchange reads the mark and clears it in one step, so just the first level staged after
    // a retry is reported as RETRY; the following ones count as START.
    const bool retry = refs && std::exchange(refs->isRetrying, false);
    if (retry) wm::PlayerPrefs::SetInt("isRetring", 0);
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, retry ? VC::RETRY : VC::START);
    VC::IS_LEVEL_FAILED = false;
    previousLevel = currentLevel = LevelNo;
    current_level_instruction = 0;
    // A chore may have left the hand camera on a preset, so it goes back to default before the new
    // level is selected.
    if (auto* handCamera = HandCameraSettings::Instance()) handCamera->SetHandCameraDefaultTransform();
    SelectLevel(LevelNo);
    if (refs) {
        refs->isPaused = false;
        refs->is_game_over = false;
        refs->has_hand_item = false;
    }
    if (VC::IS_FIRST_LEVEL) return;  // waits behind the level-complete screen
    // With val set, as OnLevelSelected passes it, the level's start is answered at once through
    // the hub. Otherwise this method ends with the banner and the start comes from a separate
    // call.
    if (val) return OnMsgPositiveBtnClick();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowGamePlayBanner();
}

void NC_LevelManager::OnMsgPositiveBtnClick() {
    if (auto* hub = NC_DialogUtils::Instance()) hub->OnMsgPositiveBtnClick();
}

void NC_LevelManager::OnLevelStart() {
    // Sound, message box and play canvases are put in place before OnPositiveButton starts the
    // clock, so the countdown does not run ahead of the screen.
    CompleteNextOnPositiveButton();
    OnPositiveButton();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowGamePlayBanner();
}

void NC_LevelManager::CompleteNextOnPositiveButton() {
    if (auto* sounds = SoundManager_Main::Instance(); sounds && sounds->Source(SoundManager_Main::BG)) {
        // The source takes the player's mute setting again, in case it was muted for another
        // reason meanwhile.
        sounds->Source(SoundManager_Main::BG)->mute = sounds->isMuted;
        sounds->PlayBGSound();
    }
    HideGameFinishParticles(true, false);
    auto* refs = NC_ReferenceManager::Instance();
    if (refs) SetShown(refs->msg_box, true);
    if (auto* ui = NC_UIManager::Instance()) ui->ShowPlayCanvases(true);
}

void NC_LevelManager::StartTimer() {
    auto* level = CurrentLevel();
    // The countdown begins at the level's own limit. With no timer or no level nothing is started,
    // but the time scale still returns to 1.
    if (auto* timer = CountDownTimer::Instance(); timer && level) timer->StartTimer(level->_level_time);
    wm::Time::SetTimeScale(1);
}

void NC_LevelManager::ResumeTimer() {
    // Continues the countdown where it stood; unlike StartTimer it passes no time limit.
    if (auto* timer = CountDownTimer::Instance()) timer->PlayTimer();
    wm::Time::SetTimeScale(1);
}

void NC_LevelManager::OnPositiveButton() {
    auto* refs = NC_ReferenceManager::Instance();
    // After an error the level carries on: the pause is lifted, the timer resumes and
    // On_Level_Start is not called again. The mark is cleared as it is read, so the next call is a
    // fresh start.
    if (refs && std::exchange(refs->wasError, false)) {
        refs->isPaused = false;
        ResumeTimer();
    } else {
        VC::current_bg_sound_volume = 0.02f;
        if (auto* sounds = SoundManager_Main::Instance(); sounds && sounds->Source(SoundManager_Main::BG))
            sounds->Source(SoundManager_Main::BG)->volume = VC::current_bg_sound_volume;
        Cover(false);
        StartTimer();
        if (refs) SetShown(refs->footSteps, false);
        if (auto* level = CurrentLevel()) level->On_Level_Start();
    }
    // A level script asked for the baby's cry: stopped and started again with the level.
    if (refs && std::exchange(refs->is_start_baby_cry, false) && refs->baby)
        if (auto* baby = refs->baby->GetComponent<NC_Baby>()) {
            baby->SetBabyCryAnim(false);
            baby->SetBabyCryAnim(true);
        }
    // Sent on both paths, so a level script gets OnLevelInit after a resumed error as well and
    // must cope with receiving it more than once.
    Send("OnLevelInit");
    // From here InitLevel no longer stops early, and OnLeavingLevel switches the camera back
    // again.
    VC::IS_FIRST_LEVEL = false;
    if (auto* sounds = SoundManager_Main::Instance()) sounds->PlayBGSound();
    Invoke("ShowChatEndAd", 0.5f);
}

void NC_LevelManager::ShowChatEndAd() {
    // Applies just at position 0 of a plan, and when a chat was marked. The mark is cleared before
    // the ad is asked for, so one chat leads to at most one ad, even if the level is started
    // again.
    if (VC::CURRENT_LEVEL_ID_OF_LP != 0 || !VC::ISCHAT_LEVEL()) return;
    VC::SetISCHAT_LEVEL(false);
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
}

// ---- completion and the hand-over --------------------------------------------------------------------

void NC_LevelManager::OnLevelDone() {
    Cover(true);
    if (auto* hub = NC_DialogUtils::Instance()) hub->SetLevelCompleteMsg();
    // Has to follow Cover(true): in the cleaning scene this canvas is shown even though the cover
    // has just gone up.
    if (auto* ui = NC_UIManager::Instance(); ui && InCleaningScene()) SetShown(ui->canvas_cf, true);
    NC_DialogUtils::SetMessegeDone();
    if (auto* sounds = SoundManager_Main::Instance()) sounds->PlayLevelCompleteSound();
}

void NC_LevelManager::OnLevelComplete() {
    StopSounds();
    // Without a StoreManager no dialog appears, yet the pass is still reported on the next line.
    Show_LC_Dialog();
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::PASS);
}

void NC_LevelManager::Show_LC_Dialog() {
    auto* manager = StoreManager::Instance();
    if (!manager) return;
    // The dialog's callbacks may fire after this object is gone, for example once the scene has
    // changed. They hold a Ref and test it, where a plain pointer would dangle.
    wm::Ref<NC_LevelManager> self(this);
    auto* level = CurrentLevel();
    manager->ShowCompleteDialog(
        VC::current_level_id, level ? level->_level_time : 0,
        [self] {
            if (self) self->OnLCStart();
        },
        nullptr,
        [self] {
            if (self) self->ShowAdOrRate();
        },
        [self] {
            if (self) self->StartNextLevel();
        },
        nullptr);
}

void NC_LevelManager::OnLeavingLevel() {
    if (!VC::IS_FIRST_LEVEL) SwitchCamerWithFPSCamera(nullptr, false);
    ResetCurrentLevel();
    // The test comes after the reset, so the skip message goes just to a level object that is
    // still active at this point.
    if (current_level_obj && current_level_obj->activeSelf()) Send("OnLevelSkip");
}

// Past the last plan the story loops back to plan 1, counting the loops.
void NC_LevelManager::OnPlanPassed() {
    auto* manager = StoreManager::Instance();
    // With 10 plans, story level 9 simply goes on, while 10 adds one to the loop count and
    // continues at plan 1, position 0. The wrap lands on 1, not on 0.
    if (manager && VC::CURRENT_STORY_LEVEL >= static_cast<int>(manager->level_plans.size())) {
        wm::PlayerPrefs::SetInt(VC::GAME_LOOP_COUNT, wm::PlayerPrefs::GetInt(VC::GAME_LOOP_COUNT, 0) + 1);
        VC::CURRENT_STORY_LEVEL = 1;
        VC::CURRENT_LEVEL_ID_OF_LP = 0;
    }
    wm::PlayerPrefs::SetInt(VC::SELECTED_PERSON_KEY, 0);
}

// No network between Next and the advance: the network dialog's close tries it again.
void NC_LevelManager::OnAdvanceOffline() {
    // Set before the dialog goes up, so that its closing answer already finds the advance owed.
    advanceOwed_ = true;
    if (auto* hub = NC_DialogUtils::Instance()) hub->ShowDialog(DialogTypes::Dialog_Type::NETWORK_D, false);
}

// ---- the level menu and leaving ---------------------------------------------------------------------

void NC_LevelManager::OnLevelSelected() {
    const int level = VC::current_level_id;
    wm::Log::Info("Current_Level=" + std::to_string(level) + "& max = " + std::to_string(max_completed_level));
    auto* sounds = SoundManager_Main::Instance();
    auto* table = Levels();
    // Checking table first also guards the lookup further down, which is reached only when the
    // entry exists. With a maximum of 15, entry 15 passes if the list is long enough and 16 gets
    // the error sound.
    const bool listed = table && level >= 0 && level < static_cast<int>(table->levelSelectiveIds.size());
    if (level < 0 || level > max_completed_level || !listed) {
        if (sounds) sounds->PlayErrorSound2();
        return;
    }
    auto* hub = NC_DialogUtils::Instance();
    if (!VC::IsNetworkAvailable()) {
        if (sounds) sounds->PlayErrorSound2();
        if (hub) {
            // The choice is not kept for later, unlike the owed advance in OnAdvanceOffline; the
            // player has to pick the level again.
            hub->is_network_2_dialog_enabled = true;
            SetShown(hub->network_home_dialog, true);
        }
        return;
    }
    if (sounds) sounds->PlayClickSound2();
    // The menu entry is a position in the list, and the level's number is the id stored there; the
    // two need not be equal.
    currentLevel = table->levelSelectiveIds[static_cast<size_t>(level)].id;
    if (hub) {
        SetShown(hub->LevelMenu, false);
        SetShown(hub->MsgCanvas, false);
    }
    InitLevel(currentLevel, true);
}

void NC_LevelManager::OnLevelExit() {
    // Uses the same bound as InitLevel, past which the finish particles are shown.
    if (currentLevel >= maxLevelNo) HideGameFinishParticles(false, false);
    chapter_flow::CloseCrossPromotion();
    if (auto* sounds = SoundManager_Main::Instance()) {
        sounds->StopAllSounds();
        sounds->PlayAllSounds();
        sounds->PlayBGSound();
    }
    if (auto* refs = NC_ReferenceManager::Instance()) refs->isPaused = false;
    // Delayed calls such as ShowChatEndAd or SetupChating are dropped before the home scene loads,
    // so none fires on the way out.
    CancelInvoke();
    chapter_flow::LoadHome();
}

void NC_LevelManager::NextLevel() {
    // Both arguments are the current index, so the scene switches to itself.
    if (auto* manager = StoreManager::Instance()) manager->SwitchScene(VC::CURRENT_SCENE_INDEX, VC::CURRENT_SCENE_INDEX);
}

void NC_LevelManager::LoadCurrentScene() {
    // Loading the active scene again runs Start afresh, which takes level and retry mark from
    // PlayerPrefs; what must survive has to be stored there before this call.
    wm::SceneManager::LoadScene(wm::SceneManager::GetActiveScene().buildIndex());
}
