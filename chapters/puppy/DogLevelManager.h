#pragma once
// The puppy chapter's level controller: one level per life of its scene, run as a ladder of
// flags polled every frame, then completed once, handed to the level-complete screen and the
// story moved on by reloading the scene. Sources by concern: DogLevelManager.cpp (start,
// chat, fields, method table), _setup.cpp (level set-up and start), _ladder.cpp (the ladder,
// item replies, instructions), _actions.cpp (throws, bandage, dog hand-offs),
// _complete.cpp (completion, the advance, replay, home, HUD), _failure.cpp (time-up, game
// over, offers and the rewarded-ad wrapper), _pause.cpp (pause and small dialogs), _store.cpp
// (the store's looks and buttons).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chapters/common/ChapterFlow.h"
#include "chapters/common/FlowDialogs.h"
#include "engine/core/Ref.h"

class References;
class SoundsManager_Puppy;
namespace wm {
class Texture;
}
class SmoothMouseLook;

struct TaskItemPuppy {
    int id = 0;
    std::string descrtion;          // the instruction line
    std::string short_description;  // the checklist entry
    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("descrtion", descrtion);
        v.field("short_description", short_description);
    }
};

struct LevelInstructions {
    int id = 0;
    int additive_id = 0;  // the instruction id of the level's first instruction
    std::vector<TaskItemPuppy> instructions;
    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("additive_id", additive_id);
        v.field("instructions", instructions);
    }
};

// The time-up, the more-time offer, the rewarded-ad wrapper, pause and the store are the level
// machine's (ChapterFlow), over the holder's dialogs and counters; the rest is the puppy's own.
class DogLevelManager : public ChapterFlow<DogLevelManager> {
    WM_COMPONENT(DogLevelManager, ChapterFlow<DogLevelManager>)
    friend class ChapterFlow<DogLevelManager>;
    friend class ChapterBase<DogLevelManager>;

public:
    static constexpr Chapter kRunningChapter = Chapter::Puppy;
    static constexpr int kPuppyScene = 4;
    using SoundSingleton = SoundsManager_Puppy;
    static constexpr bool kNamesItsOwnCalls = true;  // its method table holds the puppy's names
    static constexpr int kInterstitialEvery = 2;     // every second game over

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    // ---- fields, in declaration order ---------------------------------------------------------
    int currentLevel = 0;
    int currentCheckPoint = 0;
    std::vector<int> LevelCheckPointsList;
    bool isPlayerHasDogBowl = false, isPlayerHasDogFood = false, isPlayerPutPot = false, isPlayerHasDogPot = false,
         isDogCompleteEat = false, isPlayerThrowPot = false, isPlayerHasMediKit = false, isPlayerHasPati = false,
         isPlayerHasCotton = false, isPlayerApplyCotton = false, isPlayerReachedDogInjuredPos = false,
         isPlayerApplyBandage = false, isPlayerThrowBone = false, isPlayerHasBone = false, isPlayerHasBag = false,
         isPlayerHasShirt = false, isPlayerHasPillow = false, isPlayerPlaceBag = false, isPlayerPlacePillow = false,
         isPlayerPlaceShirt = false;
    int previousLevelPathId = -1;
    bool isPaused = false;
    wm::Ref<wm::GameObject> coins_manager;
    std::vector<LevelInstructions> levelInstructions;
    bool showPauseDialog = true;
    float progress = 0;  // the base's wash loop; the puppy has no wash

    // ---- start and chat (DogLevelManager.cpp) ---------------------------------------------------
    void SetupEnvironment();
    void SetCameraNear();
    void SetupChatings();
    void SetupRankdetails();
    void ShowChating();
    void StartChating();
    void SetPlayerPosition(glm::vec3 pos, float rotationx);
    void SetProgress() {}

    // ---- level set-up and start (_setup.cpp) ---------------------------------------------------
    void InitLevel(int id, bool val);
    void ShowMsgDialog();
    void OnMsgDialogOkay();
    void StartTimer(int id);
    void ShowChatEndAd();
    void SetupLevel(int id);

    // ---- the ladder (_ladder.cpp) ------------------------------------------------------------------
    void DogLevelsManager();
    void PickUpItemReponseHandler(int id);
    void SetInstruction(int id);
    void activatePath(int id);
    void SetMessage(const std::string& message);
    // The mini-map marker onto `target`.
    void SetMapPoint(wm::GameObject* target);
    // Footstep path of instruction `id` (1 to 20), or -1 for an id that keeps the path.
    static int GuidancePath(int id);

    // ---- level actions (_actions.cpp) ---------------------------------------------------------
    void ThrowAnimationHandler();
    void ThrowBone();
    void DogChaseBoneEvent();
    void ApplyBandage();
    void ShowCFCanvas();
    void HideCFCanvas();
    void SetDogPos();
    void EnableLevel5InteractAbles() {}

    // ---- completion and the advance (_complete.cpp) ------------------------------------------------
    void CompleteLevel();
    void OnLevelComplete();
    void Show_LC_Dialog();
    void OnLCStart();
    void OnCompletNxt();
    void onCompleteNextNew();
    void PlayNextLevel();
    void OnCompleteNext();
    void NextLevel();
    void OnCompleteRetry();
    void ReplayLevel();
    void HomeLevel();
    void ShowGameFinishParticles(bool is_for_level_complete, bool is_main_camera_off);
    void HideGameFinishParticles(bool val, bool is_main_camera_off);
    void HideWeaponCam();
    void SetLevelCompleteMsg();
    void SetCoinsSystem();
    static int GenerateRandomId(int min, int max);

    // ---- time-up, game over and offers (_failure.cpp) ---------------------------------------------
    // The countdown's time-up; nothing without the scene's holder.
    void OnGameOver();
    void TimesUp_D_Yes();
    void TimesUp_D_No() { OnMoreTimeClickNo(); }
    void Onreward_D_Okay() { OnRewardButtonOK(); }
    void OnGameOverDSkip();
    void Skip_D_Yes();
    void Skip_D_No();
    void OnHintClick();
    void Hint_D_Yes();
    void Hint_D_No();
    void ShowRetryAdDialog();
    void Retry_D_Yes();
    void Retry_D_No();
    void OnRetryLoadingFailed();
    void OnAdLoadToFailed();
    void ShowAdmobIneterstitial();
    void ShowAdOrRate();
    // An interstitial watched in place of a rewarded ad, told by the ad layer.
    void OnAdReward();

    // ---- pause and small dialogs (_pause.cpp) ----------------------------------------------------
    // Nothing without the scene's holder, nor once the level is complete.
    void PauseGame();
    void ResumeGame() { OnButtonResume(); }
    // Every dialog over the level closed, and the message canvas.
    void CloseAllDialogs();
    void OnNetwork_D_Yes();
    void Network_Click_Ok() {}
    void OnTimesupD_Yes() {}
    void Rate_D_Yes();
    void Rate_D_No();
    void OnMoreGamesYes();
    void OnMoreGamesNo();

    // ---- the store's looks and its buttons (_store.cpp) -------------------------------------------
    // The store's choices on the scene's models, then on the mother's.
    void SetStoreTextures();
    void SetMotherStoreTextures();
    void OnCoinsCollected();
    // A store texture by a saved record's name: only a plain name of a shipped texture, else null.
    static std::shared_ptr<wm::Texture> StoreTexture(const std::string& name);

    // The holder of the scene; the chapter does nothing without it.
    static References* Refs();
    // The machine reads the level's counters and dialogs from the holder.
    References& Held() const;
    chapter_flow::FlowDialogs Dialogs() const;

private:
    void StepLevel0();
    void StepLevel1();
    void StepLevel2();
    void StepLevel3();
    void StepLevel4();
    void PickLevel5Item(int index, int instruction);
    // The story position just saved: the next level in this scene, another scene or the network dialog.
    void GoToSavedPosition();
    // The night chapter's unlock key and the finish text.
    void UnlockNextChapter();
    void Resume();
    SmoothMouseLook* Look() const;
    void SkipRewarded();

    // ---- the level machine's hooks (_failure.cpp, _pause.cpp, _actions.cpp) ---------------------
    // The dialogs over the level closed; the message canvas stays as it is.
    void HideAllDialogs();
    // The dog stops walking and animating (true), or walks on; the eating dog's animator likewise.
    void FreezeActors(bool frozen);
    void PauseAllAnimations();
    void PlayAllAnimations();
    void OnTimeOut();
    void OnMoreTimeGiven();
    // The game-over dialog plays over the chapter's sources: they resume.
    void OnGameOverSounds();
    // The view's far plane back from the store's.
    void OnEventsPanelClosed();

    bool completionOwed_ = false;  // a delayed completion came while paused: it runs on resume
    bool advanceOwed_ = false;     // the advance found no network: the network dialog's OK retries it
    int coinsSubscription_ = 0, currencySubscription_ = 0;
};

// Reached by the chapter's interactables, the dog and the thrower: the controller, when loaded.
inline DogLevelManager* Dog() { return DogLevelManager::Instance(); }
