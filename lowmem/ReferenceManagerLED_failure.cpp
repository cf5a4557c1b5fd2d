// The low-memory house's side paths: time-up with its more-time offer and the game-over panel,
// the three helps (more time, a skip, the footstep hint) paid with an interstitial taken as a
// reward, and pause, resume and exit.

#include <utility>

#include "core/AdService.h"
#include "core/Plug.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "lowmem/CountDownTimerLED.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/SoundsManagerLED.h"

namespace led {

using VC = VariableConstants;

namespace {
constexpr int kMenuScene = 9;
// Third argument of SendFBEvent: the failed status goes out from OnGameOver2, the extra-time one
// from ShowRewardedAd.
constexpr int kStatusFailed = 3, kStatusExtraTime = 5;

void Click() {
    if (auto* sounds = SoundsManagerLED::Instance()) sounds->PlayClickSound2();
}

// The level's sounds stand still while a dialog or an ad is over the level.
void SoundsPaused(bool paused) { wm::AudioListener::SetPause(paused); }

// Holds or resumes the countdown where it stands; a fresh length goes through StartTimer instead,
// as in GiveMoreTime.
void Timer(bool running) {
    auto* timer = CountDownTimerLED::Instance();
    if (!timer) return;
    if (running)
        timer->PlayTimer();
    else
        timer->PauseTimer();
}
}  // namespace

// The strings are the names that Invoke and CancelInvoke use: ShowRewardDialog, RewardArrived and
// HideLoadingsDialog are all called that way below. Rename a method and its string together, or
// the delayed call no longer finds it.
void ReferenceManagerLED::BindFailureMethods(wm::MethodTable& t) {
    t.Add("OnGameOver", &ReferenceManagerLED::OnGameOver);
    t.Add("OnMoreTimeClickYes", &ReferenceManagerLED::OnMoreTimeClickYes);
    t.Add("OnMoreTimeClickNo", &ReferenceManagerLED::OnMoreTimeClickNo);
    t.Add("RewardArrived", &ReferenceManagerLED::RewardArrived);
    t.Add("ShowRewardDialog", &ReferenceManagerLED::ShowRewardDialog);
    t.Add("OnRewardButtonOK", &ReferenceManagerLED::OnRewardButtonOK);
    t.Add("OnRetryDialogYes", &ReferenceManagerLED::OnRetryDialogYes);
    t.Add("OnRetryDialogNo", &ReferenceManagerLED::OnRetryDialogNo);
    t.Add("HideLoadingsDialog", &ReferenceManagerLED::HideLoadingsDialog);
    t.Add("OnNetworkDialogClosed", &ReferenceManagerLED::OnNetworkDialogClosed);
    t.Add("OnButtonGameOverSkip", &ReferenceManagerLED::OnButtonGameOverSkip);
    t.Add("OnButtonUnlockLevelYes", &ReferenceManagerLED::OnButtonUnlockLevelYes);
    t.Add("OnButtonUnlockLevelNo", &ReferenceManagerLED::OnButtonUnlockLevelNo);
    t.Add("OnHintClick", &ReferenceManagerLED::OnHintClick);
    t.Add("OpenApp", &ReferenceManagerLED::OpenApp);
    t.Add("OnCloseRateDialog", &ReferenceManagerLED::OnCloseRateDialog);
    t.Add("OnButtonPause", &ReferenceManagerLED::OnButtonPause);
    t.Add("OnButtonResume", &ReferenceManagerLED::OnButtonResume);
    t.Add("onButtonExit", &ReferenceManagerLED::onButtonExit);
}

void ReferenceManagerLED::VisitFailure(wm::FieldVisitor& v) {
    v.field("moreTimeCounter", moreTimeCounter);
    // The first entry spells out std::pair so that the braced entries after it can take its type.
    for (auto [name, ref] : {std::pair{"MsgCanvas", &MsgCanvas}, {"timesUpDialog", &timesUpDialog},
                             {"rewardDialog", &rewardDialog}, {"retryDialog", &retryDialog},
                             {"loadingDialog", &loadingDialog}, {"networkDialog", &networkDialog},
                             {"gameOverPanel", &gameOverPanel}, {"unlock_level_dialog", &unlock_level_dialog},
                             {"rateDialog", &rateDialog}, {"PauseMenu", &PauseMenu},
                             {"hintButton", &hintButton}, {"footSteps", &footSteps}})
        v.field(name, *ref);
}

// MsgCanvas is left as it is, so a caller that goes back to play has to hide the canvas itself.
void ReferenceManagerLED::HideAllDialogs() {
    for (const auto* d : {&timesUpDialog, &rewardDialog, &retryDialog, &loadingDialog, &networkDialog,
                          &gameOverPanel, &unlock_level_dialog, &rateDialog, &PauseMenu})
        SetShown(*d, false);
}

// ---- time-up ------------------------------------------------------------------------------------

void ReferenceManagerLED::OnGameOver() {
    // Counted here and once more in OnGameOver2, so a time-up that ends on the panel normally adds
    // two.
    ++gameOverCounter;
    SetShown(MsgCanvas, true);
    // Stays set until InitLevel starts a level again.
    VC::IS_LEVEL_FAILED = true;
    if (auto* sounds = SoundsManagerLED::Instance()) sounds->StopClockSound();
    isPaused = true;
    SoundsPaused(true);
    if (is_current_level_completed) return;
    // A moreTimeCounter other than zero skips the offer and goes straight to the panel.
    // OnGameOver2 then lifts the sound pause set above, while isPaused stays true until a level
    // starts.
    if (moreTimeCounter != 0) return OnGameOver2();
    HideAllDialogs();
    SetShown(timesUpDialog, true);
}

// Every refused or failed more-time path ends here, as does a failed skip. With isGameOvered set,
// ShowCompleteDialog returns at once, so a lost level cannot also be completed.
void ReferenceManagerLED::OnGameOver2() {
    isGameOvered = true;
    HideAllDialogs();
    // OnGameOver and ShowRewardedAd pause the listener, so the pause has to end before the
    // game-over sound starts.
    SoundsPaused(false);
    // The second count of a time-up. Two declined offers in a row run 1, 2 and then 3, 4, and the
    // 4 meets the test for the interstitial at the end.
    ++gameOverCounter;
    SetShown(gameOverPanel, true);
    // Shown again because callers such as OnMoreTimeClickNo have just hidden it.
    SetShown(MsgCanvas, true);
    if (auto* sounds = SoundsManagerLED::Instance()) {
        sounds->PlayGameOversSound();
        if (sounds->bgSound) sounds->bgSound->Stop();
        if (sounds->levelCompleteSound) sounds->levelCompleteSound->Stop();
    }
    VC::SendFBEvent(kChapterNumber, VC::current_level_id, kStatusFailed);
    // Every second declined more-time offer is followed by an interstitial.
    if (gameOverCounter % 4 == 0)
        if (AdService* ads = Plug<AdService>::Get()) ads->ShowInterAd(nullptr);
}

void ReferenceManagerLED::OnMoreTimeClickYes() {
    Click();
    // Has to be set before ShowRewardedAd, which reads it for the event, for the delayed dialog
    // and for the choice of dialog when no ad is ready.
    isGettingMoreTime = true;
    SetShown(timesUpDialog, false);
    ShowRewardedAd();
}

void ReferenceManagerLED::OnMoreTimeClickNo() {
    Click();
    SetShown(timesUpDialog, false);
    SetShown(MsgCanvas, false);
    OnGameOver2();
}

// ---- the ad request -----------------------------------------------------------------------------

void ReferenceManagerLED::ShowRewardedAd() {
    // The caller has already set the flag of its request: time, skip or hint. With no network the
    // flag stays set while the dialog is open, and OnNetworkDialogClosed reads it to decide
    // between the game-over panel and play.
    if (!VC::IsNetworkAvailable()) {
        SetShown(MsgCanvas, true);
        HideAllDialogs();
        SetShown(networkDialog, true);
        return;
    }
    AdService* ads = Plug<AdService>::Get();
    // No ad service and no loaded ad are treated alike.
    if (!ads || !ads->isInterstitialAdLoaded()) return OnAdLoadToFailed();
    SoundsPaused(true);
    isTryingToLoadAd = false;
    // The loading dialog is open here when the request comes from OnRetryDialogYes.
    SetShown(loadingDialog, false);
    SetShown(MsgCanvas, false);
    // Sent when the ad is asked for, not when the time is paid out.
    if (isGettingMoreTime) VC::SendFBEvent(kChapterNumber, VC::current_level_id, kStatusExtraTime);
    // Set before the call, because the callback may answer at once. A refusal then clears it, and
    // the test after the call sees that and does not schedule the reward dialog; set afterwards,
    // it would hide the refusal.
    rewardPending = true;
    // The answer can come after the scene has gone, so the callback holds a reference it can test
    // and not a bare this.
    wm::Ref<ReferenceManagerLED> self(this);
    // The ad layer pays a shown one through is_ad_giving_reward; one not shown answers here.
    ads->ShowRewardInterstitial([self](bool shown) {
        if (!self || shown) return;
        self->rewardPending = false;
        self->OnRewardFailed();
    });
    // Behind a shown interstitial the more-time dialog waits; a refused one never opens it.
    if (rewardPending && isGettingMoreTime) Invoke("ShowRewardDialog", kRewardDialogDelay);
}

void ReferenceManagerLED::RewardUpdate() {
    // is_ad_giving_reward is polled and lowered before the delayed call is scheduled, so one raise
    // of the flag gives one RewardArrived.
    if (!is_ad_giving_reward) return;
    is_ad_giving_reward = false;
    Invoke("RewardArrived", kRewardDelay);
}

void ReferenceManagerLED::RewardArrived() {
    // An answer counts only while a request is open. EndRequest lowers rewardPending, so a late or
    // repeated arrival pays nothing.
    if (!rewardPending) return;
    rewardPending = false;
    if (VC::hasRewarded)
        OnRewarded();
    else
        OnRewardFailed();
}

// The request flags are tested in the order time, skip, hint, and the first one set takes the
// reward.
void ReferenceManagerLED::OnRewarded() {
    VC::isGivingRewardfromInterstitialAd = false;
    if (isGettingMoreTime) {
        // The OK of the dialog gives the time and ends the request.
        CancelInvoke("ShowRewardDialog");
        // The dialog opens now and the scheduled opening is dropped; left pending, it could bring
        // the dialog back after its OK. isGettingMoreTime stays set, since OnRewardButtonOK pays
        // only while it is.
        return ShowRewardDialog();
    }
    if (VC::is_unlocking_next_level) {
        // The request is closed before the next level starts, so that is_unlocking_next_level does
        // not carry over into it.
        EndRequest();
        SetShown(gameOverPanel, false);
        SetShown(MsgCanvas, false);
        SoundsPaused(false);
        // A skipped level counts as completed. Skipping position 3 gives 4, which is saved if
        // MaxCompletedLevel was 3 and ignored if it was already 6, so replaying an early level
        // never lowers the record.
        const int reached = VC::current_level_id + 1;
        if (reached > MaxCompletedLevel) {
            MaxCompletedLevel = reached;
            wm::PlayerPrefs::SetInt(kCompletedKey, reached);
        }
        // Moves the cycle on; InitLevel then clears isGameOvered and isPaused.
        return onCompleteNext();
    }
    if (is_getting_hint) {
        EndRequest();
        // The footsteps take the button's place, and the lines after this undo what OnHintClick
        // stopped.
        SetShown(hintButton, false);
        SetShown(footSteps, true);
        isPaused = false;
        Timer(true);
        SoundsPaused(false);
        SetShown(MsgCanvas, false);
    }
}

void ReferenceManagerLED::OnRewardFailed() {
    // Without this the scheduled reward dialog would open over the game-over panel.
    CancelInvoke("ShowRewardDialog");
    // Copied first, because EndRequest clears both flags before the choice is made.
    const bool forTime = isGettingMoreTime, forSkip = VC::is_unlocking_next_level;
    EndRequest();
    if (forTime || forSkip) return OnGameOver2();
    // The hint: play goes on without it.
    SetShown(MsgCanvas, false);
    isPaused = false;
    Timer(true);
    SoundsPaused(false);
}

// Closes whichever request is open. The flags share one ad path, so one left set would misdirect
// the next answer: a leftover isGettingMoreTime would win over a skip in OnRewarded.
void ReferenceManagerLED::EndRequest() {
    VC::isGivingRewardfromInterstitialAd = false;
    isGettingMoreTime = is_getting_hint = VC::is_unlocking_next_level = false;
    rewardPending = false;
}

// Reached from the delayed call or directly from OnRewarded; a second call changes nothing.
// ShowRewardedAd hid the canvas, so it has to come back along with the dialog.
void ReferenceManagerLED::ShowRewardDialog() {
    SetShown(MsgCanvas, true);
    SetShown(rewardDialog, true);
}

void ReferenceManagerLED::OnRewardButtonOK() {
    HideAllDialogs();
    SetShown(MsgCanvas, false);
    // Only a watched interstitial opens the dialog, so its OK always pays.
    if (!isGettingMoreTime) return;
    // Also lowers rewardPending, so a RewardArrived still on its way cannot pay a second time.
    EndRequest();
    GiveMoreTime();
}

void ReferenceManagerLED::GiveMoreTime() {
    SetShown(timesUpDialog, false);
    SetShown(MsgCanvas, false);
    // The clock had run out, so it is started anew with the bonus as its length and not resumed.
    if (auto* timer = CountDownTimerLED::Instance()) timer->StartTimer(VC::TIMER_BONUS);
    isPaused = false;
    SoundsPaused(false);
    isGettingMoreTime = false;
}

void ReferenceManagerLED::OnAdLoadToFailed() {
    // Only the more-time request gets a retry. Its flag is dropped here and OnRetryDialogYes sets
    // it again.
    if (isGettingMoreTime) {
        SetShown(MsgCanvas, true);
        SetShown(retryDialog, true);
        isGettingMoreTime = false;
        return;
    }
    // A skip keeps the game-over panel beneath the network dialog. The skip and hint flags stay
    // set for OnNetworkDialogClosed to read and clear.
    if (is_getting_hint) HideAllDialogs();
    SetShown(MsgCanvas, true);
    SetShown(networkDialog, true);
}

void ReferenceManagerLED::OnRetryDialogYes() {
    Click();
    SetShown(retryDialog, false);
    // OnAdLoadToFailed dropped isGettingMoreTime, so it is set again before the new request reads
    // it.
    isGettingMoreTime = isTryingToLoadAd = true;
    SetShown(loadingDialog, true);
    // Limits how long the loading dialog can stay when no ad comes; ShowRewardedAd hides it
    // earlier if one does.
    Invoke("HideLoadingsDialog", kLoadingDialogTime);
    ShowRewardedAd();
}

void ReferenceManagerLED::OnRetryDialogNo() {
    Click();
    HideAllDialogs();
    // No EndRequest is needed: OnAdLoadToFailed has already dropped the more-time flag, and no ad
    // was pending.
    OnGameOver2();
}

void ReferenceManagerLED::HideLoadingsDialog() { SetShown(loadingDialog, false); }

void ReferenceManagerLED::OnNetworkDialogClosed() {
    SetShown(networkDialog, false);
    // Tested before EndRequest clears the flags. Time and skip end on the game-over panel, while a
    // hint goes on to resume play below.
    if (isGettingMoreTime || VC::is_unlocking_next_level) {
        EndRequest();
        return OnGameOver2();
    }
    EndRequest();
    // A level that is already over must not get its clock and sounds back.
    if (isGameOvered) return;
    SetShown(MsgCanvas, false);
    isPaused = false;
    Timer(true);
    SoundsPaused(false);
}

// ---- the skip and the hint -----------------------------------------------------------------------

void ReferenceManagerLED::OnButtonGameOverSkip() {
    // After a game over the panel is left alone on the canvas as the background of the question.
    // During play the open dialogs stay as they are.
    if (isGameOvered) {
        HideAllDialogs();
        SetShown(gameOverPanel, true);
    }
    SetShown(unlock_level_dialog, true);
}

void ReferenceManagerLED::OnButtonUnlockLevelYes() {
    SetShown(unlock_level_dialog, false);
    // Set before the request, so that every outcome of the ad can tell it is a skip.
    VC::is_unlocking_next_level = true;
    ShowRewardedAd();
}

void ReferenceManagerLED::OnButtonUnlockLevelNo() { SetShown(unlock_level_dialog, false); }

void ReferenceManagerLED::OnHintClick() {
    // Play is held from here until the hint is settled. OpenApp goes on to the ad,
    // OnCloseRateDialog goes straight back to play.
    isPaused = true;
    Click();
    Timer(false);
    SoundsPaused(true);
    SetShown(MsgCanvas, true);
    SetShown(rateDialog, true);
}

void ReferenceManagerLED::OpenApp() {
    Click();
    SetShown(rateDialog, false);
    SetShown(MsgCanvas, false);
    is_getting_hint = true;
    // OnRewarded and OnRewardFailed look at the time flag before the hint, so it has to be down.
    // The clock stays held while the ad runs.
    isGettingMoreTime = false;
    ShowRewardedAd();
}

void ReferenceManagerLED::OnCloseRateDialog() {
    Click();
    SetShown(MsgCanvas, false);
    SetShown(rateDialog, false);
    // Undoes OnHintClick step by step; no request was opened, so there is none to end.
    isPaused = false;
    SoundsPaused(false);
    Timer(true);
}

// ---- pause, resume and exit ---------------------------------------------------------------------

void ReferenceManagerLED::OnButtonPause() {
    // A finished level waits for its complete dialog, and the pause menu must not come in between.
    if (is_current_level_completed) return;
    Click();
    isPaused = true;
    Timer(false);
    if (auto* sounds = SoundsManagerLED::Instance(); sounds && sounds->bgSound) sounds->bgSound->Stop();
    HideAllDialogs();
    // With showPauseDialog false the game pauses without a menu, and OnButtonResume then shows no
    // interstitial either.
    if (showPauseDialog) {
        SetShown(MsgCanvas, true);
        SetShown(PauseMenu, true);
    }
    SoundsPaused(true);
}

void ReferenceManagerLED::OnButtonResume() {
    Click();
    // Read before the flag is set back to true at the end of this method.
    if (showPauseDialog)
        if (AdService* ads = Plug<AdService>::Get()) ads->ShowInterAd(nullptr);
    // The control tutorial holds the first level's clock until it is done.
    if (!(has_to_show_tutorial == 0 && currentLevel == VC::LEVEL_CHOOSNI_SIMPLE)) Timer(true);
    // OnButtonPause stopped the music outright, so lifting the listener's pause alone would not
    // bring it back.
    if (auto* sounds = SoundsManagerLED::Instance()) sounds->PlayBGSound();
    isPaused = false;
    SetShown(PauseMenu, false);
    SetShown(MsgCanvas, false);
    SoundsPaused(false);
    // A pause without the menu holds for one time only; the next one shows it again.
    showPauseDialog = true;
}

void ReferenceManagerLED::onButtonExit() {
    Click();
    if (AdService* ads = Plug<AdService>::Get()) ads->ShowInterAd(nullptr);
    SetShown(PauseMenu, false);
    SetShown(gameOverPanel, false);
    // The pause is set on the listener as a whole and not on an object of this level, so it is
    // lifted before the menu loads.
    SoundsPaused(false);
    isPaused = false;
    wm::SceneManager::LoadScene(kMenuScene);
}

}  // namespace led
