// Failure and interruptions of a house level: the time-out, the game-over panel, the offers
// paid with a rewarded ad (extra time, skipping the level, the footstep hint), the network
// dialogs, the pause menu and the silent pause, and the error messages of chores done in the
// wrong order. None of it touches the time scale.

#include <utility>

#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "core/CoinsManager.h"
#include "core/CountDownTimer.h"
#include "core/SoundsManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "frontend/AppRating.h"
#include "services/AdManager_Intersititial.h"
#include "services/HouseAdServerData.h"

namespace {
using VC = VariableConstants;
using Call = std::function<void()>;

constexpr int kHomeScene = 8;
// The baby's animation flags a pause switches off and the resume switches back on, in the
// order the resume restores them.
constexpr const char* kBabyFlags[] = {"isDrinkingMilk", "isCrying", "isHappy", "isLaughing"};

void Show(const wm::Ref<wm::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Showing(const wm::Ref<wm::GameObject>& object) { return object && object->activeSelf(); }

void Click() {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayClickSound2();
}

void PauseTimerNow() {
    if (auto* timer = CountDownTimer::Instance()) timer->PauseTimer();
}

void ResumeTimer() {
    if (auto* timer = CountDownTimer::Instance()) timer->PlayTimer();
}

// Every house source paused (true) keeping its place, or resumed; muted stays muted.
void HouseSounds(bool paused) {
    auto* sounds = SoundsManager::Instance();
    if (!sounds) return;
    if (paused)
        sounds->PauseAllSounds();
    else
        sounds->PlayAllSounds();
}

void StopSource(const wm::Ref<wm::AudioSource>& source) {
    if (source && source->isPlaying()) source->Stop();
}

void CloseCrossPromotion() {
    if (auto* promo = HouseAdServerData::Instance()) promo->DisableAd(false);
}

void RequestInterstitial(Call onClose) {
    if (auto* ads = AdManager_Intersititial::Instance())
        ads->ShowInterAd(std::move(onClose));
    else if (onClose)
        onClose();
}

void LoadHome() {
    if (auto* manager = StoreManager::Instance())
        manager->SwitchScene(VC::CURRENT_SCENE_INDEX, kHomeScene);
    else
        wm::SceneManager::LoadScene(kHomeScene);
}

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

wm::Animator* BabyAnimator(const wm::Ref<wm::GameObject>& baby) {
    return baby ? baby->GetComponentInChildren<wm::Animator>() : nullptr;
}

// The extra-time ad: a reward shows the reward dialog, whose OK gives the time; anything
// else ends on the game-over panel.
void ExtraTimeAd(ReferenceManager& house) {
    wm::Ref<ReferenceManager> self(&house);
    house.ShowRewardedAd(
        [self] {
            if (!self) return;
            Show(self->MsgCanvas, true);
            Show(self->rewardDialog, true);
        },
        [self] {
            if (!self) return;
            self->isGettingMoreTime = false;
            self->OnGameOver2();
        });
}

// Text `entry` of level type `type`'s intro row, or "" when the table lacks it.
std::string IntroText(int type, int entry) {
    auto* texts = MsgArray::Instance();
    if (!texts || !InRange(texts->msgList, type) || !InRange(texts->msgList[type], entry)) return "";
    return texts->msgList[type][entry];
}
}  // namespace

void ReferenceManager::BindFailureMethods(wm::MethodTable& t) {
    t.Add("OnGameOver", &ReferenceManager::OnGameOver);
    t.Add("OnGameOver2", &ReferenceManager::OnGameOver2);
    t.Add("OnMoreTimeClickYes", &ReferenceManager::OnMoreTimeClickYes);
    t.Add("OnMoreTimeClickNo", &ReferenceManager::OnMoreTimeClickNo);
    t.Add("OnRewardButtonOK", &ReferenceManager::OnRewardButtonOK);
    t.Add("GiveMoreTime", &ReferenceManager::GiveMoreTime);
    t.Add("OnAdLoadToFailed", &ReferenceManager::OnAdLoadToFailed);
    t.Add("ShowRetryAdDialog", &ReferenceManager::ShowRetryAdDialog);
    t.Add("OnRetryDialogYes", &ReferenceManager::OnRetryDialogYes);
    t.Add("OnRetryDialogNo", &ReferenceManager::OnRetryDialogNo);
    t.Add("OnRetryLoadingFailed", &ReferenceManager::OnRetryLoadingFailed);
    t.Add("HideLoadingDialog", &ReferenceManager::HideLoadingDialog);
    t.Add("ShowLoadingsDialog", &ReferenceManager::ShowLoadingsDialog);
    t.Add("HideLoadingsDialog", &ReferenceManager::HideLoadingsDialog);
    t.Add("OnButtonGameOverSkip", &ReferenceManager::OnButtonGameOverSkip);
    t.Add("OnButtonUnlockLevelNo", &ReferenceManager::OnButtonUnlockLevelNo);
    t.Add("OnButtonUnlockLevelYes", &ReferenceManager::OnButtonUnlockLevelYes);
    t.Add("OnHintClick", &ReferenceManager::OnHintClick);
    t.Add("OnCloseRateDialog", &ReferenceManager::OnCloseRateDialog);
    t.Add("OpenApp", &ReferenceManager::OpenApp);
    t.Add("OnRewarded", &ReferenceManager::OnRewarded);
    t.Add("OnRewardFailed", &ReferenceManager::OnRewardFailed);
    t.Add("ShowRewardDialog", &ReferenceManager::ShowRewardDialog);
    t.Add("HideRewardDialog", &ReferenceManager::HideRewardDialog);
    t.Add("OnNetworkDialogClosed", &ReferenceManager::OnNetworkDialogClosed);
    t.Add("onCompleteRetry", &ReferenceManager::onCompleteRetry);
    t.Add("onCompleteHome", &ReferenceManager::onCompleteHome);
    t.Add("OnButtonPause", &ReferenceManager::OnButtonPause);
    t.Add("OnButtonResume", &ReferenceManager::OnButtonResume);
    t.Add("onButtonExit", &ReferenceManager::onButtonExit);
    t.Add("PauseListner", &ReferenceManager::PauseListner);
    t.Add("PlayAllSoundss", &ReferenceManager::PlayAllSoundss);
    t.Add("ResetBgSound", &ReferenceManager::ResetBgSound);
    t.Add("showErrorMsg", &ReferenceManager::showErrorMsg);
    t.Add("showErrorMsg2", &ReferenceManager::showErrorMsg2);
    t.Add("OnOpenRating", &ReferenceManager::OnOpenRating);
    t.Add("OnCloseRatingDialog", &ReferenceManager::OnCloseRatingDialog);
    t.Add("OnButtonHomePlay", &ReferenceManager::OnButtonHomePlay);
    t.Add("OnButtonHomeLike", &ReferenceManager::OnButtonHomeLike);
    t.Add("OnButtonHomeSound", &ReferenceManager::OnButtonHomeSound);
}

// ---- time-out and game over ---------------------------------------------------------------------

void ReferenceManager::OnGameOver() {
    ++gameOverCounter;
    Show(MsgCanvas, true);
    VC::IS_LEVEL_FAILED = true;
    if (auto* sounds = SoundsManager::Instance()) sounds->StopClockSound();
    isPaused = true;
    HouseSounds(true);
    if (is_current_level_completed) return;
    if (moreTimeCounter != 0) return OnGameOver2();
    HideAllDialogs();
    Show(timesUpDialog, true);
}

void ReferenceManager::OnGameOver2() {
    isGameOvered = true;
    HideAllDialogs();
    PauseAllSounds();
    ++gameOverCounter;
    Show(gameOverPanel, true);
    Show(MsgCanvas, true);
    auto* sounds = SoundsManager::Instance();
    if (sounds) sounds->PlayGameOversSound();
    if (btn_skip)
        if (auto* button = btn_skip->GetComponent<wm::Button>()) button->SetInteractable(true);
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::FAILED);
    if (sounds) {
        if (sounds->bgSound) sounds->bgSound->Stop();
        StopSource(sounds->levelCompleteSound);
    }
    // Both the time-out and the panel count: every second failure brings an interstitial.
    if (gameOverCounter % 4 == 0)
        if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
}

// ---- extra time -----------------------------------------------------------------------------------

void ReferenceManager::OnMoreTimeClickYes() {
    Click();
    isGettingMoreTime = true;
    Show(timesUpDialog, false);
    ExtraTimeAd(*this);
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::EXTRA_TIME);
}

void ReferenceManager::OnMoreTimeClickNo() {
    Click();
    Show(timesUpDialog, false);
    Show(MsgCanvas, false);
    OnGameOver2();
}

void ReferenceManager::OnRewardButtonOK() {
    HideAllDialogs();
    Show(MsgCanvas, currentLevel == VC::LEVEL_KID_HOME_WORK && Showing(not_pad_dialog));
    if (std::exchange(isGettingMoreTime, false)) GiveMoreTime();
}

void ReferenceManager::GiveMoreTime() {
    Show(timesUpDialog, false);
    Show(MsgCanvas, currentLevel == VC::LEVEL_KID_HOME_WORK && Showing(not_pad_dialog));
    if (auto* timer = CountDownTimer::Instance()) timer->StartTimer(VC::TIMER_BONUS);
    isPaused = false;
    HouseSounds(false);
    wm::AudioListener::SetPause(false);
    isGettingMoreTime = false;
}

// ---- the retry of a failed extra-time ad ----------------------------------------------------------

void ReferenceManager::OnAdLoadToFailed() {
    if (!isGettingMoreTime) {
        if (is_getting_hint) HideAllDialogs();
        Show(MsgCanvas, true);
        Show(networkDialog, true);
        return;
    }
    ShowRetryAdDialog();
    isGettingMoreTime = false;
}

void ReferenceManager::ShowRetryAdDialog() {
    Show(MsgCanvas, true);
    if (!isGettingMoreTime) HideAllDialogs();
    Show(retryDialog, true);
}

void ReferenceManager::OnRetryDialogYes() {
    Click();
    isGettingMoreTime = true;
    isTryingToLoadAd = true;
    Show(loadingDialog, true);
    Invoke("HideLoadingsDialog", 5);
    ExtraTimeAd(*this);
}

void ReferenceManager::OnRetryDialogNo() {
    wm::AudioListener::SetPause(false);
    Click();
    HideAllDialogs();
    OnGameOver2();
}

void ReferenceManager::OnRetryLoadingFailed() {
    if (!isTryingToLoadAd) return;
    HideLoadingDialog();
    OnGameOver2();
}

void ReferenceManager::HideLoadingDialog() {
    isTryingToLoadAd = false;
    Show(MsgCanvas, false);
    Show(loadingDialog, false);
}

void ReferenceManager::ShowLoadingsDialog() { Show(loadingDialog, true); }

void ReferenceManager::HideLoadingsDialog() { Show(loadingDialog, false); }

// ---- skipping the level ---------------------------------------------------------------------------

void ReferenceManager::OnButtonGameOverSkip() {
    Click();
    if (!isGameOvered) {
        Show(unlock_level_dialog, true);
        return;
    }
    HideAllDialogs();
    Show(unlock_level_dialog, true);
    Show(gameOverPanel, true);
}

void ReferenceManager::OnButtonUnlockLevelNo() {
    Click();
    Show(unlock_level_dialog, false);
}

void ReferenceManager::OnButtonUnlockLevelYes() {
    Click();
    Show(unlock_level_dialog, false);
    VC::is_unlocking_next_level = true;
    wm::Ref<ReferenceManager> self(this);
    ShowRewardedAd(
        [self] {
            if (!self || !std::exchange(VC::is_unlocking_next_level, false)) return;
            Show(self->gameOverPanel, false);
            if (VC::current_level_id + 1 > self->MaxCompletedLevel) {
                self->MaxCompletedLevel = VC::current_level_id + 1;
                wm::PlayerPrefs::SetInt(VC::COMPLETED_LEVEL, self->MaxCompletedLevel);
            }
            VC::IS_SHOW_SKIP_LEVEL = true;
            self->ShowCompleteDialog();
        },
        [self] {
            if (!self || !std::exchange(VC::is_unlocking_next_level, false)) return;
            if (VC::IS_LEVEL_FAILED) return self->OnGameOver2();
            Show(self->MsgCanvas, self->isPaused);
            Show(self->PauseMenu, self->isPaused);
        });
}

// ---- the footstep hint ----------------------------------------------------------------------------

void ReferenceManager::OnHintClick() {
    isPaused = true;
    Click();
    PauseTimerNow();
    HouseSounds(true);
    Show(MsgCanvas, true);
    Show(rateDialog, true);
}

void ReferenceManager::OnCloseRateDialog() {
    Click();
    Show(MsgCanvas, false);
    Show(rateDialog, false);
    isPaused = false;
    HouseSounds(false);
    ResumeTimer();
}

void ReferenceManager::OpenApp() {
    Click();
    Show(rateDialog, false);
    Show(MsgCanvas, false);
    is_getting_hint = true;
    isGettingMoreTime = false;
    wm::Ref<ReferenceManager> self(this);
    ShowRewardedAd(
        [self] {
            if (!self || !self->is_getting_hint) return;
            Show(self->hintButton, false);
            Show(self->footSteps, true);
            self->isPaused = false;
            self->is_getting_hint = false;
            ResumeTimer();
            HouseSounds(false);
            wm::AudioListener::SetPause(false);
            Show(self->MsgCanvas, false);
        },
        [self] {
            if (!self) return;
            self->is_getting_hint = false;
            self->isPaused = false;
            ResumeTimer();
            HouseSounds(false);
        });
}

// ---- the rewarded-ad wrapper ----------------------------------------------------------------------

void ReferenceManager::ShowRewardedAd(Call onRewardGiven, Call OnFailedToGiveReward) {
    if (!VC::IsNetworkAvailable()) {
        Show(MsgCanvas, true);
        HideAllDialogs();
        Show(networkDialog, true);
        return;
    }
    auto* ads = AdManager_Intersititial::Instance();
    if (!ads) {
        if (OnFailedToGiveReward) OnFailedToGiveReward();
        return;
    }
    wm::Ref<ReferenceManager> self(this);
    ads->ShowRewardedAd(
        [self] {
            HouseSounds(true);
            if (self) self->HideLoadingDialog();
        },
        [onRewardGiven, OnFailedToGiveReward](bool rewarded) {
            const Call& then = rewarded ? onRewardGiven : OnFailedToGiveReward;
            if (then) then();
        },
        [OnFailedToGiveReward](AdFailedType) {
            if (OnFailedToGiveReward) OnFailedToGiveReward();
        });
}

void ReferenceManager::OnRewarded() {
    if (!std::exchange(VC::hasRewarded, false)) return;
    VC::isGivingRewardfromInterstitialAd = false;
    if (isGettingMoreTime) {
        Show(MsgCanvas, true);
        Show(rewardDialog, true);
    } else if (VC::is_unlocking_next_level) {
        VC::is_unlocking_next_level = false;
        Show(gameOverPanel, false);
        if (VC::current_level_id + 1 > MaxCompletedLevel) {
            MaxCompletedLevel = VC::current_level_id + 1;
            wm::PlayerPrefs::SetInt(VC::COMPLETED_LEVEL, MaxCompletedLevel);
        }
        VC::IS_SHOW_SKIP_LEVEL = true;
        ShowCompleteDialog();
    } else if (is_getting_hint) {
        Show(hintButton, false);
        Show(footSteps, true);
        isPaused = false;
        is_getting_hint = false;
        ResumeTimer();
        HouseSounds(false);
        wm::AudioListener::SetPause(false);
        Show(MsgCanvas, false);
    }
}

void ReferenceManager::OnRewardFailed() {
    if (isGettingMoreTime) {
        isGettingMoreTime = false;
        OnGameOver2();
    } else if (VC::is_unlocking_next_level) {
        VC::is_unlocking_next_level = false;
        if (VC::IS_LEVEL_FAILED) return OnGameOver2();
        Show(MsgCanvas, isPaused);
        Show(PauseMenu, isPaused);
    } else {
        isPaused = false;
        ResumeTimer();
        HouseSounds(false);
        if (auto* coins = coins_manager ? coins_manager->GetComponent<CoinsManager>() : nullptr; coins && coins->btn_2x_coins)
            if (auto* button = coins->btn_2x_coins->GetComponent<wm::Button>()) button->SetInteractable(true);
    }
}

void ReferenceManager::ShowNoAdPopup(Call onclose) {
    auto* ads = AdManager_Intersititial::Instance();
    if (!ads) return;
    wm::Ref<ReferenceManager> self(this);
    ads->ShowNoAdPopup(nullptr, nullptr, [self, onclose] {
        auto* coins = self && self->coins_manager ? self->coins_manager->GetComponent<CoinsManager>() : nullptr;
        if (coins && coins->btn_2x_coins)
            if (auto* button = coins->btn_2x_coins->GetComponent<wm::Button>()) button->SetInteractable(true);
        if (onclose) onclose();
        VC::is_unlocking_next_level = false;
    });
}

void ReferenceManager::ShowRewardDialog() {
    Show(MsgCanvas, true);
    Show(rewardDialog, true);
}

void ReferenceManager::HideRewardDialog() {
    Show(MsgCanvas, false);
    Show(rewardDialog, false);
}

void ReferenceManager::OnNetworkDialogClosed() {
    if (is_network_2_dialog_enabled) {
        Show(network_home_dialog, false);
        is_network_2_dialog_enabled = false;
        return;
    }
    if (isGettingMoreTime || VC::is_unlocking_next_level) {
        isGettingMoreTime = false;
        VC::is_unlocking_next_level = false;
        return OnGameOver2();
    }
    Show(networkDialog, false);
    auto* manager = StoreManager::Instance();
    if (manager && Showing(manager->level_complete_panel)) Show(MsgCanvas, false);
    if (isGameOvered) return;
    Show(MsgCanvas, false);
    isPaused = false;
    ResumeTimer();
    HouseSounds(false);
}

// ---- leaving the game-over panel ------------------------------------------------------------------

void ReferenceManager::onCompleteRetry() {
    Click();
    if (!VC::IsNetworkAvailable()) {
        is_network_2_dialog_enabled = true;
        Show(network_home_dialog, true);
        return;
    }
    Show(MsgCompleteDialog, false);
    Show(gameOverPanel, false);
    CloseCrossPromotion();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->isInterstitialAdLoaded();
    Show(MsgCanvas, false);
    if (auto* sounds = SoundsManager::Instance()) sounds->StopAllSounds();
    previousLevel = currentLevel;
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayBGSound();
    isRetrying = true;
    // A retry reads the saved tutorial key as a start does: a tutorial that got as far as
    // saving it is not run again, though its last steps run on in the play that saved it.
    has_to_show_tutorial = wm::PlayerPrefs::GetInt(VC::CONTROL_TUTORIAL, 0);
    wm::Ref<ReferenceManager> self(this);
    auto retry = [self] {
        if (self) self->InitLevel(self->currentLevel, true);
    };
    if (auto* manager = StoreManager::Instance())
        manager->ShowFading(retry);
    else
        retry();
}

void ReferenceManager::onCompleteHome() {
    Click();
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayBGSound();
    Show(MsgCompleteDialog, false);
    Show(MsgCanvas, true);
    Show(gameOverPanel, false);
    CloseCrossPromotion();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->isInterstitialAdLoaded();
    if (auto* sounds = SoundsManager::Instance()) sounds->StopPlayerPositionSound(false);
    currentLevel = 0;
    LoadHome();
}

// ---- pause and exit -------------------------------------------------------------------------------

void ReferenceManager::OnButtonPause() {
    if (is_current_level_completed) return;
    Click();
    isPaused = true;
    PauseTimerNow();
    auto* sounds = SoundsManager::Instance();
    if (sounds && sounds->bgSound) sounds->bgSound->Stop();
    if (sounds && sounds->babyCrySound && sounds->babyCrySound->isPlaying()) wasCryingPlaying = true;
    HideAllDialogs();
    HouseSounds(true);
    if (showPauseDialog) {
        Show(MsgCanvas, true);
        Show(PauseMenu, true);
    }
    if (active_kid && active_kid->activeInHierarchy())
        if (auto* agent = active_kid->GetComponent<wm::NavMeshAgent>(); agent && agent->enabled()) agent->SetIsStopped(true);
    PauseAllAnimations();
    Invoke("PauseListner", 0.3f);
    showPauseDialog = true;
}

void ReferenceManager::OnButtonResume() {
    Click();
    wm::Ref<ReferenceManager> self(this);
    auto resume = [self] {
        if (!self) return;
        // The first level's countdown waits for the control tutorial until its pick step,
        // which saves the key and starts the countdown; the steps after it keep it running.
        const bool tutorialPending = self->currentLevel == VC::LEVEL_CHOOSNI_SIMPLE &&
                                     self->has_to_show_tutorial == 0 &&
                                     wm::PlayerPrefs::GetInt(VC::CONTROL_TUTORIAL, 0) == 0;
        if (!tutorialPending) ResumeTimer();
        if (auto* sounds = SoundsManager::Instance(); sounds && sounds->bgSound) {
            sounds->bgSound->volume = VC::current_bg_sound_volume;
            sounds->bgSound->Play();
        }
        if (std::exchange(self->wasCryingPlaying, false))
            if (auto* sounds = SoundsManager::Instance(); sounds && sounds->babyCrySound) sounds->babyCrySound->Play();
        self->isPaused = false;
        wm::AudioListener::SetPause(false);
        self->PlayAllAnimations();
        HouseSounds(false);
        Show(self->PauseMenu, false);
        Show(self->MsgCanvas, false);
        CloseCrossPromotion();
        if (self->active_kid)
            if (auto* agent = self->active_kid->GetComponent<wm::NavMeshAgent>(); agent && agent->enabled())
                agent->SetIsStopped(false);
        self->showPauseDialog = true;
    };
    if (showPauseDialog)
        RequestInterstitial(resume);
    else
        resume();
}

void ReferenceManager::onButtonExit() {
    wm::AudioListener::SetPause(false);
    Click();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
    Show(PauseMenu, false);
    Show(MsgCanvas, true);
    if (currentLevel >= maxLevelNo) {
        CloseCrossPromotion();
        HideGameFinishParticles(false, false, false);
    }
    Show(gameOverPanel, false);
    if (auto* sounds = SoundsManager::Instance()) {
        sounds->StopAllSounds();
        sounds->PlayBGSound();
    }
    isPaused = false;
    LoadHome();
}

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

void ReferenceManager::PlayAllSoundss() { HouseSounds(false); }

void ReferenceManager::ResetBgSound() {
    if (auto* sounds = SoundsManager::Instance()) sounds->ResetSoundsAfterAd();
}

// ---- error messages -------------------------------------------------------------------------------

void ReferenceManager::ShowErrorDialog(const std::string& title, const std::string& msg) {
    PauseTimerNow();
    if (auto* sounds = SoundsManager::Instance(); sounds && !sounds->isMuted && sounds->errorSound)
        sounds->PlaySoundAtPlayerPosition(sounds->errorSound, 0.9f, false);
    wasError = true;
    if (dialogTitleTxt) dialogTitleTxt->text = title;
    if (msgTxt) msgTxt->text = msg;
    Show(mgsDialog, true);
    Show(MsgCanvas, true);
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
    Show(mgsDialog, true);
    Show(MsgCanvas, true);
}

// ---- rating and the old in-scene menu -------------------------------------------------------------

void ReferenceManager::OnOpenRating() {
    Show(ratingDialog, false);
    if (wm::PlayerPrefs::GetInt(VC::RATE_COUNT, 0) >= 1) {
        wm::PlayerPrefs::SetInt(VC::RATE, 1);
        hasRated = 1;
    }
    AppRating::RateUs();
}

void ReferenceManager::OnCloseRatingDialog() {
    Click();
    Show(ratingDialog, false);
}

void ReferenceManager::OnButtonHomePlay() {
    if (!VC::IsNetworkAvailable()) {
        is_network_2_dialog_enabled = true;
        Show(network_home_dialog, true);
        return;
    }
    Click();
    Show(HomeMenu, false);
    Show(LevelMenu, true);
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
