// The house's part of a level's failure and interruptions: what a pause, a resume and a retry
// do to the baby, the kid and the control tutorial, the notebook that stays over its level,
// and the error messages of chores done in the wrong order. The time-out, the offers paid
// with a rewarded ad and pause themselves run on the shared level machine.

#include <utility>

#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "core/CountDownTimer.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/AppRating.h"

namespace {
using VC = VariableConstants;

// The baby's animation flags a pause switches off and the resume switches back on, in the
// order the resume restores them.
constexpr const char* kBabyFlags[] = {"isDrinkingMilk", "isCrying", "isHappy", "isLaughing"};

void Click() {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayClickSound2();
}

void PauseTimerNow() {
    if (auto* timer = CountDownTimer::Instance()) timer->PauseTimer();
}

void StopSource(const wm::Ref<wm::AudioSource>& source) {
    if (source && source->isPlaying()) source->Stop();
}

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

wm::Animator* BabyAnimator(const wm::Ref<wm::GameObject>& baby) {
    return baby ? baby->GetComponentInChildren<wm::Animator>() : nullptr;
}

// Text `entry` of level type `type`'s intro row, or "" when the table lacks it.
std::string IntroText(int type, int entry) {
    auto* texts = MsgArray::Instance();
    if (!texts || !InRange(texts->msgList, type) || !InRange(texts->msgList[type], entry)) return "";
    return texts->msgList[type][entry];
}
}  // namespace

void ReferenceManager::BindFailureMethods(wm::MethodTable& t) {
    t.Add("showErrorMsg", &ReferenceManager::showErrorMsg);
    t.Add("showErrorMsg2", &ReferenceManager::showErrorMsg2);
    t.Add("OnOpenRating", &ReferenceManager::OnOpenRating);
    t.Add("OnCloseRatingDialog", &ReferenceManager::OnCloseRatingDialog);
    t.Add("OnButtonHomePlay", &ReferenceManager::OnButtonHomePlay);
    t.Add("OnButtonHomeLike", &ReferenceManager::OnButtonHomeLike);
    t.Add("OnButtonHomeSound", &ReferenceManager::OnButtonHomeSound);
}

// ---- the house's moments in the shared machine ------------------------------------------------------

bool ReferenceManager::KeepsMessageCanvas() const {
    return currentLevel == VC::LEVEL_KID_HOME_WORK && not_pad_dialog && not_pad_dialog->activeSelf();
}

bool ReferenceManager::CountdownWaits() const {
    // The first level's countdown waits for the control tutorial until its pick step, which
    // saves the key and starts the countdown; the steps after it keep it running.
    return currentLevel == VC::LEVEL_CHOOSNI_SIMPLE && has_to_show_tutorial == 0 &&
           wm::PlayerPrefs::GetInt(VC::CONTROL_TUTORIAL, 0) == 0;
}

void ReferenceManager::FreezeActors(bool frozen) {
    if (!active_kid || (frozen && !active_kid->activeInHierarchy())) return;
    if (auto* agent = active_kid->GetComponent<wm::NavMeshAgent>(); agent && agent->enabled()) agent->SetIsStopped(frozen);
}

void ReferenceManager::OnPausing() {
    auto* sounds = SoundsManager::Instance();
    if (sounds && sounds->babyCrySound && sounds->babyCrySound->isPlaying()) wasCryingPlaying = true;
}

void ReferenceManager::OnResuming() {
    if (std::exchange(wasCryingPlaying, false))
        if (auto* sounds = SoundsManager::Instance(); sounds && sounds->babyCrySound) sounds->babyCrySound->Play();
}

void ReferenceManager::OnRetrying() {
    // A retry reads the saved tutorial key as a start does: a tutorial that got as far as
    // saving it is not run again, though its last steps run on in the play that saved it.
    has_to_show_tutorial = wm::PlayerPrefs::GetInt(VC::CONTROL_TUTORIAL, 0);
}

// ---- the baby's animations and sounds over a pause --------------------------------------------------

void ReferenceManager::PauseAllAnimations() {
    wm::Animator* animator = BabyAnimator(baby);
    if (!isPaused || !animator) return;
    bool* memory[] = {&wasPlayingBabyDrinkingAnim, &wasPlayingBabyCryAnim, &wasPlayingBabyHappyAnim,
                      &wasPlayingBabyLaughingAnim};
    for (size_t i = 0; i < std::size(kBabyFlags); ++i) {
        if (!animator->GetBool(kBabyFlags[i])) continue;
        animator->SetBool(kBabyFlags[i], false);
        *memory[i] = true;
    }
}

void ReferenceManager::PlayAllAnimations() {
    wm::Animator* animator = BabyAnimator(baby);
    if (isPaused || !animator) return;
    bool* memory[] = {&wasPlayingBabyDrinkingAnim, &wasPlayingBabyCryAnim, &wasPlayingBabyHappyAnim,
                      &wasPlayingBabyLaughingAnim};
    for (size_t i = 0; i < std::size(kBabyFlags); ++i)
        if (std::exchange(*memory[i], false)) animator->SetBool(kBabyFlags[i], true);
}

void ReferenceManager::PauseAllSounds() {
    auto* sounds = SoundsManager::Instance();
    if (!sounds) return;
    if (sounds->babyCrySound && sounds->babyCrySound->isPlaying()) wasCryingPlaying = true;
    for (const auto* source : {&sounds->poopSound, &sounds->wmSound, &sounds->milkpouringSound2,
                               &sounds->babyHappySound2, &sounds->fartSound, &sounds->babyCrySound,
                               &sounds->toiletFlushSound, &sounds->gameOver, &sounds->babyHappySound,
                               &sounds->waterWashSound1, &sounds->waterWashSound2, &sounds->waterWashSound3,
                               &sounds->cofeeMachinSound, &sounds->ovenSound})
        StopSource(*source);
}

// ---- error messages -------------------------------------------------------------------------------

void ReferenceManager::ShowErrorDialog(const std::string& title, const std::string& msg) {
    PauseTimerNow();
    if (auto* sounds = SoundsManager::Instance(); sounds && !sounds->isMuted && sounds->errorSound)
        sounds->PlaySoundAtPlayerPosition(sounds->errorSound, 0.9f, false);
    wasError = true;
    if (dialogTitleTxt) dialogTitleTxt->text = title;
    if (msgTxt) msgTxt->text = msg;
    SetShown(mgsDialog, true);
    SetShown(MsgCanvas, true);
}

void ReferenceManager::showErrorMsg() {
    const int type = currentLevel;
    if (type == VC::LEVEL_FIND_TOY_SIMPLE || type == VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING) {
        auto* texts = MsgArray::Instance();
        const std::string text = texts ? texts->WithToyName(IntroText(type, 1), RequiredToyId) : IntroText(type, 1);
        return ShowErrorDialog("Wrong Toy", text);
    }
    if (type == VC::LEVEL_CHICKEN_OVEN) return ShowErrorDialog("Complete Task", "Wash Hands first.");
    if (type == VC::LEVEL_DIAPER_CHANGE_SIMPLE || type == VC::LEVEL_DIAPER_AND_POWDER ||
        type == VC::LEVEL_DIAPER_AND_WASH_BABY) {
        if (!isThrownToBasket)
            return ShowErrorDialog("Complete Task", "Pull Of diaper and throw it in the trash bin first.");
        if (!isHandWashed) return ShowErrorDialog("Complete Task", "Wash Hands first.");
        return;
    }
    const std::string text = IntroText(type, 1);
    if (!text.empty()) ShowErrorDialog("Complete Task", text);
}

void ReferenceManager::showErrorMsg2() {
    PauseTimerNow();
    wasError = true;
    if (dialogTitleTxt) dialogTitleTxt->text = "Task is Incomplete";
    if (msgTxt && MsgArray::Instance()) msgTxt->text = IntroText(currentLevel, 3);
    SetShown(mgsDialog, true);
    SetShown(MsgCanvas, true);
}

// ---- rating and the old in-scene menu -------------------------------------------------------------

void ReferenceManager::OnOpenRating() {
    SetShown(ratingDialog, false);
    if (wm::PlayerPrefs::GetInt(VC::RATE_COUNT, 0) >= 1) {
        wm::PlayerPrefs::SetInt(VC::RATE, 1);
        hasRated = 1;
    }
    AppRating::RateUs();
}

void ReferenceManager::OnCloseRatingDialog() {
    Click();
    SetShown(ratingDialog, false);
}

void ReferenceManager::OnButtonHomePlay() {
    if (!VC::IsNetworkAvailable()) {
        is_network_2_dialog_enabled = true;
        SetShown(network_home_dialog, true);
        return;
    }
    Click();
    SetShown(HomeMenu, false);
    SetShown(LevelMenu, true);
}

void ReferenceManager::OnButtonHomeLike() {
    Click();
    AppRating::RateUs();
}

void ReferenceManager::OnButtonHomeSound() {
    Click();
    const bool mute = VC::GetSoundValue() == 1;
    VC::SetSound(mute ? 0 : 1);
    if (btnSound)
        if (auto* icon = btnSound->GetComponent<wm::Image>()) icon->sprite = mute ? soundDisabledImage : soundEnabledImage;
    if (auto* sounds = SoundsManager::Instance()) {
        sounds->isMuted = mute;
        sounds->SetValume(mute);
    }
}
