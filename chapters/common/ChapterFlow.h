#pragma once
// The level machine every chapter runs: the story opening (chat or fade), the instruction
// steps, completion once, the advance through the story plan behind the level-complete
// screen, the time-out, the offers paid with a rewarded ad (extra time, skip, hint), pause and
// resume. Templated on the chapter's class (C), whose fields keep their names and which gives
// the hooks listed in docs/chapters.md; the definitions are in ChapterFlow.ipp, instantiated
// by the chapter's own source.

#include <functional>
#include <string>

#include "chapters/common/ChapterBase.h"

class LevelManager;

template <class C>
class ChapterFlow : public ChapterBase<C> {
    WM_TEMPLATE_COMPONENT(ChapterFlow, ChapterBase<C>)
public:
    static void BindMethods(wm::MethodTable& t);
    // The story's names alone, for a chapter that answers its dialogs itself (`kAnswersOwnDialogs`).
    static void BindStoryMethods(wm::MethodTable& t);

    // ---- story opening ----------------------------------------------------------------------
    // The rank panel between plans, then the plan's chat at its first level or a fade.
    void ShowChating();
    void StartChating();
    // A chat line's event: the controller operation it names, 0.1 s later.
    void OnChatMessageEvent(const std::string& eventName);

    // ---- level set-up ---------------------------------------------------------------------------
    // Sets level type `level_no` up over the chapter's object reset; a level from the story
    // starts at once, unless it waits behind the level-complete screen; one chosen outside the
    // story waits for its intro's OK.
    void InitLevel(int level_no, bool val);

    // ---- instruction steps ------------------------------------------------------------------------
    void ResetCurrentLevel(int id);
    void SetNextInstruction();
    void OnInstructionComplete();

    // ---- completion and the advance ----------------------------------------------------------------
    // Completes the running level, once.
    void ShowCompleteDialog();
    void OnLCStart();
    void SetFpsPlayerPosition();
    void OnCompletNxt();
    void onCompleteNextNew();
    void InitLevelBase();
    void PlayNextLevel();
    int GetCurrentLevel();
    int GetNextLevelId() const;
    // The level holder of the scene, or null.
    LevelManager* Levels() const;
    void PauseTimer();

    // ---- time-out and game over -------------------------------------------------------------------
    void OnGameOver();
    void OnGameOver2();
    // Extra time for a rewarded ad.
    void OnMoreTimeClickYes();
    void OnMoreTimeClickNo();
    void OnRewardButtonOK();
    void GiveMoreTime();
    // The retry of a failed extra-time ad.
    void OnAdLoadToFailed();
    void ShowRetryAdDialog();
    void OnRetryDialogYes();
    void OnRetryDialogNo();
    void OnRetryLoadingFailed();
    void HideLoadingDialog();
    void ShowLoadingsDialog();
    void HideLoadingsDialog();
    // Skipping the level for a rewarded ad.
    void OnButtonGameOverSkip();
    void OnButtonUnlockLevelNo();
    void OnButtonUnlockLevelYes();
    // The footstep hint for a rewarded ad.
    void OnHintClick();
    void OnCloseRateDialog();
    void OpenApp();
    // The rewarded-ad wrapper; either callback may be empty.
    void ShowRewardedAd(std::function<void()> onRewardGiven, std::function<void()> OnFailedToGiveReward);
    void OnRewarded();
    void OnRewardFailed();
    void ShowNoAdPopup(std::function<void()> onclose);
    void ShowRewardDialog();
    void HideRewardDialog();
    void OnNetworkDialogClosed();
    // Leaving the game-over panel.
    void onCompleteRetry();
    void onCompleteHome();

    // ---- pause and exit ---------------------------------------------------------------------------
    // A pause with showPauseDialog false is silent (no menu, no ad on resume).
    void OnButtonPause();
    void OnButtonResume();
    void onButtonExit();
    void PauseListner() {}
    void PlayAllSoundss();
    void ResetBgSound();

    // ---- the store and the challenges over the level (ChapterFlow_store.ipp) -----------------------
    // Each opens over a silently paused level; the store's close resumes it silently.
    void OnStoreButtonClick();
    void OnStoreRewardButtonClick();
    void OnCloseStore();
    // A coin or key counter opened its store over the level.
    void OncurrencyPoped();

protected:
    ChapterFlow() = default;

    // Hooks with a default, which a chapter may hide with its own.
    // The instruction text of step `id`.
    static void ShowInstruction(int id);
    // Whether plan entry `entry` is a level of the running scene.
    static bool PlaysHere(int entry);
    // The build scene that plays plan entry `entry`.
    static int SceneOf(int entry) { return entry / 100; }
    // Whether the preparation's step back from entry `entry` in another scene is saved.
    static bool SavesStepBack(int) { return false; }
    // The story names a level the scene does not list.
    void OnStoryLevelMissing() {}
    // Next found no network: the advance is owed again; the chapter tells the player.
    void OnAdvanceOffline();
    // Whether the message canvas stays up when a dialog over the level closes.
    bool KeepsMessageCanvas() const { return false; }
    // Whether a resume leaves the countdown stopped.
    bool CountdownWaits() const { return false; }
    // Actors that walk on their own stop (true) and walk on.
    void FreezeActors(bool) {}
    // The start of a level's set-up, before the previous level's props go.
    void OnLevelSetUpStart() {}
    // Right after the object reset of a level's set-up.
    void OnObjectsReset(int) {}
    // Runs once the level is complete and recorded, before the hand-over is timed.
    void OnLevelDone() {}
    // Runs at the middle of the fade that ends the plan's chat, after the level's set-up.
    void OnChatEnd() {}
    // A pause, a resume and a retry each give the chapter its moment, before the screen changes.
    void OnPausing() {}
    void OnResuming() {}
    void OnRetrying() {}
    // The store saved its list: the chapter puts on what was bought.
    void OnCoinsCollected() {}
    // Leaving the finished level for the next one, before the advance is timed.
    void OnLeavingLevel() {}
    // The plan index has just moved past a plan, before it is saved.
    void OnPlanPassed() {}

    // `call` made to run at most once: two fades that overlap both reach their middle.
    static std::function<void()> Once(std::function<void()> call);

    // Starts the level after the one just finished: once per completed level, whether the
    // screen's Next or the preparation behind the screen comes first.
    void StartNextLevel();
    // The preparation behind the screen could not set the next level up: Next advances.
    void UndoPreparedAdvance();
    void UnlockNextChapter();
    // The extra-time ad: a reward shows the reward dialog, whose OK gives the time; anything
    // else ends on the game-over panel.
    void ExtraTimeAd();
    // Every sound of the chapter paused (true) keeping its place, or resumed.
    static void ChapterSounds(bool paused);
    void RaiseCompletedLevel();

    static void BindAllMethods(wm::MethodTable& t);

    bool is_advance_pending_ = false;  // a completed level still owes its one advance

private:
    // The store's two events, each subscribed once; the level was paused for a store.
    void ListenToStore();
    bool pausedForStore_ = false;
};
