// The puppy controller's level set-up, per level, and the level's start.

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/MomHouseInOutTrigger.h"
#include "chapters/puppy/DogAI.h"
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
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "frontend/TaskListManager.h"
#include "player/GrannyAI.h"
#include "services/AdManager_Intersititial.h"

using VC = VariableConstants;

namespace {
// Gives null when the references, the dog or its DogAI is absent, so callers check the result
// before use.
DogAI* TheDog() {
    auto* refs = DogLevelManager::Refs();
    return refs && refs->dog ? refs->dog->GetComponent<DogAI>() : nullptr;
}

void SetCollider(wm::GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* collider = object->GetComponent<wm::Collider>()) collider->SetEnabled(enabled);
}

// Shows one level's root and leaves the others as they are. A level without a root is skipped.
void ShowRoot(int level) {
    auto* refs = DogLevelManager::Refs();
    if (refs && level >= 0 && level < static_cast<int>(refs->levelsParent.size()))
        SetShown(refs->levelsParent[static_cast<size_t>(level)], true);
}
}  // namespace

// Sets up level id and starts it. With val false the intro dialog is shown and play begins from
// OnMsgDialogOkay; with val true that method is called here, once the set-up is done, and the
// intro is skipped.
void DogLevelManager::InitLevel(int id, bool val) {
    auto* refs = Refs();
    if (!refs) return;
    MomHouseInOutTrigger::ClearCrossing();
    VC::current_level_id = id;
    // The gate is shown for any level first, because SetupLevel hides it again for level 3.
    if (auto* environment = EnvironmentManager::Instance()) SetShown(environment->garage_gate, true);
    if (refs->handAnimator) refs->handAnimator->SetBool("apply", false);
    // An id at or past maxLevelNo means the chapter is finished: the next chapter is unlocked and
    // no level is set up. This test comes before the pose check, which would report such an id as
    // an error.
    if (id >= refs->maxLevelNo) {
        UnlockNextChapter();
        ShowGameFinishParticles(false, false);
        return;
    }
    if (id < 0 || id >= static_cast<int>(refs->fps_positions.size())) {
        wm::Log::Error("puppy: no start pose for level " + std::to_string(id));
        return;
    }
    VC::IS_LEVEL_FAILED = false;
    // currentLevel has to be set before SetupLevel, whose SetInstruction calls look up their row
    // by it, and before OnMsgDialogOkay, which starts the timer with it.
    currentLevel = VC::current_level_id = id;
    const size_t at = static_cast<size_t>(id);
    // A level with a position but no rotation entry starts at rotation 0.
    SetPlayerPosition(refs->fps_positions[at], at < refs->fps_rotations.size() ? refs->fps_rotations[at] : 0);
    // The task list is filled from the same row that SetInstruction reads, so task numbers and
    // instruction places agree. It must be filled before SetupLevel marks progress in it.
    if (auto* tasks = TaskListManager::Instance(); tasks && at < levelInstructions.size()) {
        std::vector<std::string> lines;
        for (const TaskItemPuppy& item : levelInstructions[at].instructions) lines.push_back(item.short_description);
        tasks->SetupTasks(lines);
    }
    if (!val) ShowMsgDialog();
    // Hidden for any level here, then shown again by SetupLevel for level 2, so the order matters.
    SetShown(refs->dogWound, false);
    SetupLevel(id);
    if (val) OnMsgDialogOkay();
}

// Puts the dog, marker and props into the level's opening state and gives its first instruction:
// 1, 5, 8, 11 or 14 for levels 0 to 4. InitLevel has already checked the references. The dog may
// be missing, and its steps are then skipped.
void DogLevelManager::SetupLevel(int id) {
    auto* refs = Refs();
    DogAI* dog = TheDog();
    ShowRoot(id);
    switch (id) {
    case 0:
        SetMapPoint(refs->Stage(0, 0));
        if (dog) dog->Idle();
        SetInstruction(1);
        break;
    case 1:
        SetMapPoint(refs->Stage(1, 0));
        if (dog) dog->AfterPoopStage();
        SetInstruction(5);
        break;
    case 2:
        if (dog) dog->InjuringStage();
        SetMapPoint(refs->pickAblePati.get());
        // Set here rather than by the player's arrival, so StepLevel2 can pass its first rung at
        // once.
        isPlayerReachedDogInjuredPos = true;
        SetShown(refs->dogWound, true);
        SetCollider(refs->boxPati.get(), false);
        SetCollider(refs->boxCotton.get(), false);
        // Stays hidden until StepLevel2 finds both dressings picked up.
        if (auto* stage = refs->Stage(2, 0)) stage->SetActive(false);
        Invoke("SetDogPos", 1);
        SetInstruction(8);
        break;
    case 3:
        if (dog && dog->animator) dog->animator->SetBool("sleep", true);
        SetMapPoint(refs->Stage(3, 0));
        if (auto* environment = EnvironmentManager::Instance()) SetShown(environment->garage_gate, false);
        SetInstruction(11);
        break;
    case 4:
        for (auto* doors : {&refs->ward_anim1, &refs->ward_anim2})
            if (*doors) (*doors)->SetBool("isOpen", true);
        if (dog) dog->SetCabinStage();
        // The holders stay hidden until PickLevel5Item shows the one that belongs to the picked
        // item.
        for (const auto& holder : refs->level5PlacedItemHolder) SetShown(holder, false);
        for (const auto& item : refs->level5PickableItems) SetCollider(item.get(), false);
        SetMapPoint(refs->Stage(4, 0));
        SetInstruction(14);
        break;
    default:
        break;
    }
}

void DogLevelManager::ShowMsgDialog() {
    auto* refs = Refs();
    // Closing comes first, because it hides the message dialog and its canvas too, which the next
    // lines show.
    CloseAllDialogs();
    SetShown(refs->msg_dialog, true);
    SetShown(refs->msgCanvas, true);
    // DogLevelsManager returns early while isPaused is set, so a pause left over from before must
    // not carry into the new level.
    isPaused = false;
    // Level ids count from 0 and the title from 1, so id 0 reads "Level: 1".
    if (refs->dialogTitleTxt) refs->dialogTitleTxt->text = "Level: " + std::to_string(VC::current_level_id + 1);
    auto* texts = MsgArrayPuppy::Instance();
    if (refs->msgTxt && texts) refs->msgTxt->text = texts->Intro(VC::current_level_id);
}

// Begins play, either from the intro's button or straight from InitLevel. The countdown starts
// here and not in SetupLevel, so the time spent reading the intro is not taken from the level.
void DogLevelManager::OnMsgDialogOkay() {
    auto* refs = Refs();
    CloseAllDialogs();
    ShowCFCanvas();
    VC::current_bg_sound_volume = 0.02f;
    if (auto* sounds = SoundsManager_Puppy::Instance(); sounds && sounds->bgSound)
        sounds->bgSound->volume = VC::current_bg_sound_volume;
    if (refs && refs->weaponCamera)
        if (auto* camera = refs->weaponCamera->GetComponent<wm::Camera>()) camera->nearClipPlane = 0.16f;
    StartTimer(currentLevel);
    if (auto* granny = GrannyAI::Instance()) granny->SelectStateAndTarget(-1, false);
    if (auto* manager = StoreManager::Instance()) {
        manager->HideLoadingPanel();
        manager->HideLoadingPanel2();  // the one the advance showed over the reload
    }
    Invoke("ShowChatEndAd", 0.5f);
}

// A level without an entry in levels_time does not start the countdown, and a timer already
// running is left alone.
void DogLevelManager::StartTimer(int id) {
    auto* refs = Refs();
    auto* timer = CountDownTimer::Instance();
    if (!refs || !timer || id < 0 || id >= static_cast<int>(refs->levels_time.size())) return;
    timer->StartTimer(refs->levels_time[static_cast<size_t>(id)]);
}

void DogLevelManager::ShowChatEndAd() {
    if (VC::CURRENT_LEVEL_ID_OF_LP != 0 || !VC::ISCHAT_LEVEL()) return;
    // The flag is cleared before the ad is asked for, so one chat level leads to one request. When
    // the test above returns early, the flag keeps its value.
    VC::SetISCHAT_LEVEL(false);
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
}
