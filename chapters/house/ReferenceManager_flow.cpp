// One house level on the shared level machine: the set-up frame, the start of play, the use
// button's icon, what completion adds in the house, the hand-over to the level-complete screen
// and its bonus box. The machine itself is instantiated here for the house.

#include <utility>

#include "chapters/common/ChapterFlow.ipp"
#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "core/CountDownTimer.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "frontend/LevelCompleteManager.h"
#include "frontend/TaskListManager.h"
#include "player/FPSPlayer.h"
#include "player/GrannyAI.h"
#include "player/rig/SmoothMouseLook.h"
#include "services/AdManager_Intersititial.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationConsole.h"

namespace {
using VC = VariableConstants;

// An empty reference is skipped, so callers can pass sound fields straight from the manager
// without testing each one first.
void Stop(const wm::Ref<wm::AudioSource>& source) {
    if (source) source->Stop();
}

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    // The size is cast to int so that a negative index is compared as a signed number. With three
    // entries, 0 to 2 pass while -1 and 3 fail.
    return index >= 0 && index < static_cast<int>(list.size());
}

// Position 2 has no case of its own: in the first plan that is the bonus box level, which the flag
// catches above the switch. A null result means there is nothing to log, and LogFunnel accepts it.
const char* FunnelAtCompletion(int position, bool bonusBox) {
    if (bonusBox) return VC::SF_9_Level_3_Completed;
    switch (position) {
        case 0: return VC::SF_5_Level_1_Completed;
        case 1: return VC::SF_7_Level_2_Completed;
        case 3: return VC::SF_12_Level_4_Completed;
        case 4: return VC::SF_14_Level_5_Completed;
        default: return nullptr;
    }
}

// Expects the position as it stands after StartNextLevel, so 1 reports the start of level 2. The
// flag still describes the level just left, which is why the box pairs with position 3 here and
// not with 2.
const char* FunnelAtNext(int position, bool bonusBox) {
    if (bonusBox) return position == 3 ? VC::SF_11_Level_4_Started : nullptr;
    switch (position) {
        case 1: return VC::SF_6_Level_2_Started;
        case 2: return VC::SF_8_Level_3_Started;
        case 4: return VC::SF_13_Level_5_Started;
        default: return nullptr;
    }
}

// Funnel events belong to plan 0 only. The plan is read at the moment of the call, so a name
// picked in any later plan is dropped here and callers need no test of their own.
void LogFunnel(const char* name) {
    if (name && VC::CURRENT_STORY_LEVEL == 0) VC::LogAnalyticsSFEvent(name);
}
}  // namespace

// The member bodies come from ChapterFlow.ipp and are compiled for this class here. The program
// may hold this explicit instantiation only once, so it must not be repeated in another source
// file.
template class ChapterFlow<ReferenceManager>;

// Invoke takes its target as a string, and this table pairs such strings with members. A delayed
// call's name must match its entry letter for letter, as "CheckAd" does in the set-up and
// "ShowRating" in OnPositiveButton.
void ReferenceManager::BindFlowMethods(wm::MethodTable& t) {
    t.Add("CheckAd", &ReferenceManager::CheckAd);
    t.Add("ShowRating", &ReferenceManager::ShowRating);
    t.Add("ShowChatEndAd", &ReferenceManager::ShowChatEndAd);
    t.Add("OnLevelComplete", &ReferenceManager::OnLevelComplete);
    t.Add("OnMsgPositiveBtnClick", &ReferenceManager::OnMsgPositiveBtnClick);
    t.Add("OnPositiveButton", &ReferenceManager::OnPositiveButton);
    t.Add("HideAllDialogs", &ReferenceManager::HideAllDialogs);
}

// ---- the set-up -----------------------------------------------------------------------------

void ReferenceManager::OnLevelSetUpStart() {
    SetShown(LevelMenu, false);  // a level started by any road closes the house's own menu
    // The control tutorial's key may have been saved since the house started (a level set up
    // on its own, or the tutorial finished in the level before): its first play gate reads it now.
    has_to_show_tutorial = wm::PlayerPrefs::GetInt(VC::CONTROL_TUTORIAL, 0);
    // The main view stops drawing at 40 units, so anything farther away is cut off, however large
    // it is.
    if (auto* view = MainViewCamera())
        if (auto* camera = view->GetComponent<wm::Camera>()) camera->farClipPlane = 40;
    if (auto* ads = AdManager_Intersititial::Instance()) ads->adCounter = 0;
    Invoke("CheckAd", 50);
    if (auto* tutorial = TutorialManager::Instance()) {
        SetShown(tutorial->joypanel, true);
        SetShown(tutorial->DragField, true);
    }
}

void ReferenceManager::OnObjectsReset(int level_no) {
    // Only the flag is cleared; BabyItem may still refer to the last object carried. Code that
    // asks what is in the hands therefore has to test both, as UseIcon does.
    HasBabyItem = false;
    if (auto* sounds = SoundsManager::Instance()) {
        Stop(sounds->poopSound);
        Stop(sounds->fartSound);
    }
    auto* texts = MsgArray::Instance();
    // A level number without an entry in taskMsgList2 leaves the task list as it was.
    if (auto* tasks = TaskListManager::Instance(); tasks && texts && InRange(texts->taskMsgList2, level_no))
        tasks->SetupTasks(texts->taskMsgList2[level_no]);
    progress = 0;
}

void ReferenceManager::SetupLevel(int level_no) {
    // Numbers up to and including this constant are set up wholly by SetupLevelByType. The three
    // calls below run for higher numbers only, so a change to them doesn't reach the earlier
    // levels.
    if (level_no <= VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING) return SetupLevelByType(level_no);
    PointUnderTableStepAtCribDoor(level_no);
    ResetCurrentLevel(currentLevel);
    SetupInstructionListExtras(level_no);
}

void ReferenceManager::ShowIntro(int level_no) {
    SetShown(MsgCanvas, true);
    SetShown(mgsDialog, true);
    // The id counts from zero and the title from one: id 0 reads "Level: 1".
    if (dialogTitleTxt) dialogTitleTxt->text = "Level: " + std::to_string(VC::current_level_id + 1);
    auto* texts = MsgArray::Instance();
    // The intro is the first message of the level's list. With no list, or an empty one, the text
    // already in the dialog stays.
    if (msgTxt && texts && InRange(texts->msgList, level_no) && !texts->msgList[level_no].empty())
        msgTxt->text = texts->msgList[level_no][0];
}

void ReferenceManager::setPosition() {
    if (!current_level_obj) return;
    // The level object names its start by index, and the same index picks both position and yaw.
    // The two lists are checked separately, so a level may have a position without a rotation.
    const int point = current_level_obj->_player_transform_id;
    if (fpsPlayer && InRange(fps_start_positions, point)) fpsPlayer->transform()->SetPosition(fps_start_positions[point]);
    auto* look = Look();
    if (!look) return;
    // rotationX is the look control's yaw, the first argument of SetAngles. Passing it back when
    // no start rotation exists keeps the player facing the same way.
    const float yaw = InRange(fps_start_rotations, point) ? fps_start_rotations[point] : look->rotationX;
    // Only the first level with the tutorial key still 0 gets the slight pitch; every other start
    // looks level at 0.
    const bool tutorialPending = VC::current_level_id == 0 && has_to_show_tutorial == 0;
    look->SetAngles(yaw, tutorialPending ? -2.863f : 0.0f);
}

// ---- start of play ---------------------------------------------------------------------------------

void ReferenceManager::OnMsgPositiveBtnClick() {
    CompleteNextOnPositiveButton();
    SetShown(MsgCanvas, false);
    SetShown(mgsDialog, false);
    SetShown(currenTaskContent, true);
    // Level ids 0 to 3 and 6 lead the player with footsteps, the others offer the hint button: id
    // 2 gets steps and no hint, id 5 the reverse. Plan 16 withholds the footsteps even where a
    // path is given.
    const bool pathGiven = VC::current_level_id < 4 || VC::current_level_id == 6;
    SetShown(footSteps, pathGiven && VC::CURRENT_STORY_LEVEL != 16);
    SetShown(hintButton, !pathGiven);
    // Play starts at once unless the tutorial key is 0 and this is level id 0. Unlocking the
    // joystick here also undoes the lock that the tutorial branch puts on.
    if (has_to_show_tutorial != 0 || VC::current_level_id != 0) {
        wm::Input::SetJoystickHorizontalLocked(false);
        OnPositiveButton();
    } else {
        // The control tutorial runs first and starts the countdown itself.
        if (auto* analytics = AnalyticsManager::Instance()) analytics->DesignEvents("Tutorial:Start");
        if (auto* tutorial = TutorialManager::Instance()) tutorial->OpenTutorial();
        wm::Input::SetJoystickHorizontalLocked(true);
        SetShown(ringChoosni, false);
        SetCollidersForTutorials(false);
        Invoke("ShowChatEndAd", 0.5f);
    }
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowGamePlayBanner();
}

void ReferenceManager::CompleteNextOnPositiveButton() {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayBGSound();
    HideGameFinishParticles(true, false, false);
    SetShown(canvas_progress, true);
}

void ReferenceManager::OnPositiveButton() {
    // Read once at the top, so the timer branch and the rating test further down agree. The member
    // is cleared near the end, which makes the next press count as a fresh start.
    const bool afterError = wasError;
    auto* timer = CountDownTimer::Instance();
    auto* sounds = SoundsManager::Instance();
    // After an error the level goes on: the pause flag drops and PlayTimer is called without a
    // time. A fresh start instead hands the level's own _level_time to StartTimer.
    if (afterError) {
        if (sounds) sounds->PlayClickSound(nullptr);
        isPaused = false;
        if (timer) timer->PlayTimer();
    } else {
        VC::current_bg_sound_volume = 0.02f;
        if (sounds && sounds->bgSound) sounds->bgSound->volume = VC::current_bg_sound_volume;
        if (timer && current_level_obj) timer->StartTimer(current_level_obj->_level_time);
    }
    // Only switched on here; OnLevelDone switches it off again.
    if (currentLevel == VC::LEVEL_FOOD_SIMPLE) isHealthLevel = true;
    if (currentLevel == VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID) InvokePlayKidWalkRoomAnim(1.5f);
    if (currentLevel == VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES) InvokePlayKidWalkRoomAnim(0.7f);
    // The exchange reads the flag and clears it in one step, so pressing the button again after an
    // error doesn't start the crying a second time.
    if (std::exchange(is_start_baby_cry, false)) {
        // In the washing machine level the cry is played once at the machine's own position, so
        // that the sound leads the player there. The other levels go through SetBabyCry after a
        // short delay.
        if (currentLevel != VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE)
            Invoke("SetBabyCry", 0.4f);
        else if (sounds && sounds->babyCrySound && babyWM)
            wm::AudioSource::PlayClipAtPoint(sounds->babyCrySound->clip, babyWM->transform()->position(), 0.8f);
    }
    // The exchange stands first in the condition, so the request is used up even when there is no
    // sounds manager to play it.
    if (std::exchange(is_start_wm_sound, false) && sounds) sounds->PlayWMSound();
    if (auto* granny = GrannyAI::Instance())
        granny->SelectStateAndTarget(currentLevel == VC::LEVEL_EXTINGUISH_FIRE ? 2 : -1, false);
    // The hand camera draws nothing nearer than 0.16 units, so raising this value would start to
    // cut into the hands.
    if (weaponCamera)
        if (auto* hands = weaponCamera->GetComponent<wm::Camera>()) hands->nearClipPlane = 0.16f;
    VC::IS_FIRST_LEVEL = false;
    const int plan = VC::CURRENT_STORY_LEVEL, position = VC::CURRENT_LEVEL_ID_OF_LP;
    // The rating is asked for on a fresh start while hasRated is 0: in plan 0 at position 3, in
    // later plans at position 0. Plan 0 position 2 stays quiet, plan 2 position 0 asks after two
    // seconds.
    if (!afterError && hasRated == 0 && ((plan == 0 && position == 3) || (plan >= 1 && position == 0)))
        Invoke("ShowRating", 2);
    Invoke("SetupRandetails", 1.5f);
    wasError = false;
    if (sounds) sounds->PlayBGSound();
    if (plan != 0) Invoke("ShowChatEndAd", 0.5f);
}

void ReferenceManager::ShowChatEndAd() {
    // Both conditions must hold: the first position of a plan, and a chat marked as just played.
    // The mark is cleared before the ad is requested, so a second delayed call ends at this line.
    if (VC::CURRENT_LEVEL_ID_OF_LP != 0 || !VC::ISCHAT_LEVEL()) return;
    VC::SetISCHAT_LEVEL(false);
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
}

// ---- the use button's icon ------------------------------------------------------------------------

int ReferenceManager::UseIcon(const wm::GameObject& hit) const {
    // The result is an index into images, and the first match wins, so the order of the tests
    // counts. A "basket" placed under "Foods" gets 5 and never reaches the 7 of its parent.
    const std::string& name = hit.name();
    const bool holding = HasBabyItem && BabyItem;
    const std::string held = holding ? BabyItem->name() : "";
    const wm::Transform* parent = hit.transform()->parent();
    if (name == "SwitchWM") return 13;
    if (name == "OvenStart") return 11;
    if (name == "Cup2") return held == "CoffeeMug" ? 12 : 0;
    if (name == "basket") return 5;
    if (parent && parent->gameObject()->name() == "Foods") return 7;
    if (name == "toilet2" || name == "Toilet") return 9;
    // Icon 1 needs the milk in hand and none added yet; once isMilkAdded is set the feeder falls
    // back to the plain icon 0.
    if (name == "Feeder") return held == "milk_pickup" && !isMilkAdded ? 1 : 0;
    // Anything in the hands gives 4 and empty hands give 10, whatever the item is called.
    if (name == "WashEmpty") return holding ? 4 : 10;
    if (name == "WashEmptyHand") return 10;
    return 0;
}

void ReferenceManager::onItemHit(wm::Collider* collider) {
    // The shared handling runs first, even for a null collider; only the house's additions below
    // are skipped in that case.
    ChapterFlow::onItemHit(collider);
    if (!collider) return;
    auto* tutorial = TutorialManager::Instance();
    if (has_to_show_tutorial == 0 && tutorial && !tutorial->hasActionButtonShown &&
        collider->gameObject()->name() == "Choosni") {
        // The pacifier's first hit is the tutorial's: it shows the action button itself.
        wm::Log::Info("KVR--PlayTutorial");
        // Once this is set, later hits on the same object take the ordinary way below and get the
        // use button like everything else.
        tutorial->hasActionButtonShown = true;
        tutorial->PlayTutorial();
        SetPlayerTuturial1Position();
        return;
    }
    if (!btnUse) return;
    const int icon = UseIcon(*collider->gameObject());
    // The sprite is changed before the button is switched on, so the icon of the previous object
    // doesn't flash up. An index outside images keeps the old sprite, but the button still
    // appears.
    if (touchButtonSpriteAnimator && InRange(images, icon)) touchButtonSpriteAnimator->sprite = images[icon];
    btnUse->SetActive(true);
}

// ---- completion -----------------------------------------------------------------------------------

void ReferenceManager::OnLevelDone() {
    is_picking_baby_pram = false;
    HideCFCanvas();
    SetLevelCompleteMsg();
    if (currentTaskMsg) currentTaskMsg->text = "Done!";
    if (auto* tasks = TaskListManager::Instance()) tasks->SetLasTaskCompleted();
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayLevelCompleteSound();
    isHealthLevel = false;
    // This level ends with its own dialog on the message canvas. HideAllDialogs, called from
    // OnLevelComplete, takes the dialog away again.
    if (currentLevel == VC::LEVEL_WASH_CLOTHES_SIMPLE) {
        SetShown(MsgCanvas, true);
        SetShown(clothesDialog, true);
    }
}

void ReferenceManager::SetLevelCompleteMsg() {
    auto* texts = MsgArray::Instance();
    if (!msgTxt_complete || !texts) return;
    // The draw starts at 3 because messages 0 to 2 are kept for the levels of those numbers, and
    // 21 lies beyond its range for the plates. Level 1 always gets message 1, level 8 a random one
    // unless it is the plates level.
    int quote = wm::Random::Range(3, 20);
    if (currentLevel >= 0 && currentLevel <= 2) quote = currentLevel;
    if (currentLevel == VC::LEVEL_WASH_PLATES) quote = 21;
    if (InRange(texts->level_complete_msgs, quote)) msgTxt_complete->text = texts->level_complete_msgs[quote];
}

// ---- hand-over to the level-complete screen -------------------------------------------------------

void ReferenceManager::OnLevelComplete() {
    previousLevel = currentLevel;
    HideLevelObjects(currentLevel);
    if (auto* sounds = SoundsManager::Instance()) {
        sounds->StopPlayerPositionSound(false);
        sounds->StopPreviousSound();
        sounds->StopMSound();
        // The list holds addresses, so no references are copied. It includes the level-complete
        // sound that OnLevelDone started, which is cut short if it is still playing.
        for (auto* source : {&sounds->babyHappySound, &sounds->babyMilkingSound, &sounds->babyCrySound,
                             &sounds->levelCompleteSound})
            Stop(*source);
    }
    HideAllDialogs();
    Show_LC_Dialog();
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::PASS);
    // The first level's tutorial reached its last regular step: its completion follows.
    auto* tutorial = TutorialManager::Instance();
    if (has_to_show_tutorial == 0 && tutorial && tutorial->Tutorial_Counter == 5) tutorial->PlayTutorial();
}

void ReferenceManager::Show_LC_Dialog() {
    AdManager_Intersititial::OnPanelToggle.Raise(false);
    auto* manager = StoreManager::Instance();
    if (!manager || !current_level_obj) return;
    // Decided once and captured by value. The callbacks run later, and by the time onNext reaches
    // its last lines StartNextLevel has run, so testing the position again there could give a
    // different answer.
    const bool bonusBox = VC::CURRENT_STORY_LEVEL == 0 && VC::CURRENT_LEVEL_ID_OF_LP == 2;
    if (bonusBox) VC::IS_SHOW_BONUS_REWARD = true;
    // Each callback tests this reference before using it, because the screen may call back after
    // the manager has gone.
    wm::Ref<ReferenceManager> self(this);
    auto onStart = [self, bonusBox] {
        if (!self) return;
        self->OnLCStart();
        LogFunnel(FunnelAtCompletion(VC::CURRENT_LEVEL_ID_OF_LP, bonusBox));
    };
    auto onNoThanks = [self] {
        if (self) self->ShowAdOrRate();
    };
    auto onNext = [self, bonusBox] {
        if (!self) return;
        if (bonusBox)
            if (auto* reminders = NotificationConsole::Instance()) reminders->EnableNotifications();
        self->StartNextLevel();
        // StartNextLevel has already run, so position 4 is the level now beginning. The mini-game
        // tutorial waits in the popup's callback until the player is done with the popup.
        if (!bonusBox && VC::CURRENT_STORY_LEVEL == 0 && VC::CURRENT_LEVEL_ID_OF_LP == 4)
            if (auto* manager = StoreManager::Instance())
                manager->ShowEventUnlockPopup([self] {
                    if (self) self->PlayMiniGamePlayTutorial(nullptr);
                });
        LogFunnel(FunnelAtNext(VC::CURRENT_LEVEL_ID_OF_LP, bonusBox));
    };
    // Stays an empty function on every level but the bonus one, and is passed on like that.
    std::function<void()> onClaimed;
    if (bonusBox) onClaimed = [self] {
        if (self) self->OnBonusBoxClaimed();
    };
    manager->ShowCompleteDialog(VC::current_level_id, current_level_obj->_level_time, onStart, nullptr, onNoThanks,
                                onNext, onClaimed);
}

void ReferenceManager::OnBonusBoxClaimed() {
    // The finish particles are put away while the store tutorial has the screen; backToScreen
    // brings them back.
    HideGameFinishParticles(true, false, false);
    wm::Ref<ReferenceManager> self(this);
    auto backToScreen = [self] {
        if (!self) return;
        self->ShowGameFinishParticles(true, false, false);
        if (auto* screen = LevelCompleteManager::Instance()) screen->ShowNext();
    };
    // The result tells whether the tutorial began. If it did, its callback restores the screen and
    // then logs the crib event; if not, the screen is restored below and no event is logged.
    const bool started = PlayStoreTutorial([backToScreen] {
        backToScreen();
        VC::LogAnalyticsSFEvent(VC::SF_10_CribPurchased);
    });
    // Without the tutorial the screen must still get its Next back.
    if (!started) backToScreen();
}

void ReferenceManager::ShowAdOrRate() {
    if (VC::IsNetworkAvailable()) {
        VC::isGivingRewardfromInterstitialAd = false;
        // With no network there is no ad to wait for, so the other branch gives the screen its
        // Next button directly.
        ShowAdmobIneterstitial(nullptr);
    } else if (auto* screen = LevelCompleteManager::Instance()) {
        screen->ShowNext();
    }
}

void ReferenceManager::ShowAdmobIneterstitial(std::function<void()> onAdClose) {
    // Without an ad manager nothing is shown and onAdClose isn't called, so a step that must
    // always happen can't depend on it alone.
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(std::move(onAdClose));
}

// ---- dialogs and small operations -----------------------------------------------------------------

void ReferenceManager::HideAllDialogs() {
    for (auto* dialog : {&mgsDialog, &unlock_level_dialog, &pee_dialog, &clothesDialog, &loadingDialog, &networkDialog,
                         &ratingDialog, &rateDialog, &MsgCompleteDialog, &timesUpDialog, &PauseMenu, &retryDialog,
                         &rewardDialog, &gameOverPanel})
        SetShown(*dialog, false);
    if (!not_pad_dialog) return;
    // The exception needs both the homework level and an open notebook. In any other case the
    // notebook is closed together with the rest.
    const bool notebookShowing = currentLevel == VC::LEVEL_KID_HOME_WORK && not_pad_dialog->activeSelf();
    if (!notebookShowing) return not_pad_dialog->SetActive(false);
    // The homework notebook stays while its level runs.
    if (isGameOvered || is_current_level_completed) {
        not_pad_dialog->SetActive(false);
        // The game-over mark is used up by closing the notebook, so the next call finds a running
        // level again.
        isGameOvered = false;
    }
}

void ReferenceManager::ShowRating() {
    if (auto* ads = AdManager_Intersititial::Instance()) ads->RequestAndroidReview();
}

void ReferenceManager::InvokePlayKidWalkRoomAnim(float val) { Invoke("PlayKidWalkRoomAnim", val); }

void ReferenceManager::CheckAd() {
    if (auto* ads = AdManager_Intersititial::Instance()) ads->isInterstitialAdLoaded();
}

