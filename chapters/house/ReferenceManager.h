#pragma once
// The house chapter's controller: opens the story position, sets up and runs each level,
// hands finished levels to the level-complete screen and moves the story on. Everything in
// the house reports to it; its operations are split over sources by concern:
//   ReferenceManager.cpp          fields, method table, statics
//   ReferenceManager_start.cpp    enable/start, cut-scene, rank panel, chat, play screen on/off, teardown
//   ReferenceManager_flow.cpp     level set-up frame, start of play, steps, completion, hand-over, advance
//   ReferenceManager_setup.cpp    the per-type level set-ups and level props
//   ReferenceManager_reset.cpp    the object reset between levels
//   ReferenceManager_guidance.cpp glow, footstep paths, mini-map, tutorial pose
//   ReferenceManager_chores.cpp   hand-animation events and chore routines
//   ReferenceManager_failure.cpp  time-out and game over
//   ReferenceManager_store.cpp    store looks, store and mini-game tutorials, notebook

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/Level.h"
#include "core/Singleton.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {
class Collider;
class GameObject;
class Transform;
}  // namespace wm
class FPSRigidBodyWalker;
class LevelManager;
class SmoothMouseLook;

class ReferenceManager : public Singleton<ReferenceManager> {
    WM_COMPONENT(ReferenceManager, Singleton<ReferenceManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // ---- level state ----------------------------------------------------------------------
    int currentLevel = 0;            // the running level type (0 to 32), a LevelRef id
    int previousLevel = -1;          // the level type whose props are shown; -1 none
    int maxLevelNo = 25;             // story level ids of the chapter; at or above it the chapter is done
    int MaxCompletedLevel = 0;       // one above the highest story level id completed ("completeLevel")
    Level* current_level_obj = nullptr;  // the running level record, inside the level holder
    wm::Ref<wm::GameObject> levelManager;  // carries the scene's LevelManager
    bool is_current_level_completed = false;
    bool isGameOvered = false;       // the level has ended, completed or failed
    bool isPaused = false;
    bool isRetrying = false;         // the next set-up is a retry
    bool wasError = false;           // the message dialog shows an error: its OK resumes
    bool showPauseDialog = true;     // false pauses silently
    int gameOverCounter = 0;
    int moreTimeCounter = 0;
    bool isGettingMoreTime = false, is_getting_hint = false, isTryingToLoadAd = false;
    int hasRated = 0;                // "rateus"
    int has_to_show_tutorial = 0;    // "control_t" as read at start
    int clothes_id = 0;              // "clothesId"
    bool is_network_2_dialog_enabled = false;
    bool HasBabyItem = false;
    wm::Ref<wm::GameObject> BabyItem;
    bool is_start_baby_cry = false, is_start_wm_sound = false, isHealthLevel = false, is_picking_baby_pram = false;
    bool wasCryingPlaying = false;
    bool wasPlayingBabyHappyAnim = false, wasPlayingBabyCryAnim = false, wasPlayingBabyLaughingAnim = false,
         wasPlayingBabyDrinkingAnim = false;
    bool isMilkAdded = false;        // the feeder holds milk
    float progress = 0;              // the shared fill of the timed chores

    // ---- screens and dialogs (all dialogs sit on MsgCanvas) --------------------------------
    wm::Ref<wm::GameObject> MsgCanvas;
    wm::Ref<wm::GameObject> mgsDialog;
    wm::Ref<wm::Text> dialogTitleTxt, msgTxt;
    wm::Ref<wm::GameObject> MsgCompleteDialog;
    wm::Ref<wm::Text> msgTxt_complete;
    wm::Ref<wm::Text> game_finsh_d_msg_text;
    wm::Ref<wm::GameObject> timesUpDialog, gameOverPanel, unlock_level_dialog, rewardDialog, retryDialog,
        loadingDialog;
    wm::Ref<wm::GameObject> networkDialog, network_home_dialog;
    wm::Ref<wm::GameObject> rateDialog, ratingDialog;
    wm::Ref<wm::GameObject> PauseMenu, clothesDialog, pee_dialog, not_pad_dialog;
    // The play screen; canvas_cf is switched by its canvas component, not its object.
    wm::Ref<wm::GameObject> canvas_fps, canvas_cf, canvas_mini_map, canvas_progress, canvas_dialog;
    wm::Ref<wm::GameObject> canvas_particles, particlesCamera;  // the celebration overlay
    wm::Ref<wm::Text> currentTaskMsg;  // the instruction text
    wm::Ref<wm::GameObject> currenTaskContent;
    wm::Ref<wm::GameObject> footSteps, hintButton;
    wm::Ref<wm::GameObject> btnUse;
    std::vector<std::string> images;  // the use button's icons
    wm::Ref<wm::Image> touchButtonSpriteAnimator;  // the picture on btnUse
    wm::Ref<wm::GameObject> storeBtn, challangesbtn, btn_skip, btnSound;
    std::string soundEnabledImage, soundDisabledImage;

    // ---- player and cameras ----------------------------------------------------------------
    wm::Ref<wm::GameObject> fpsPlayer;  // the player object; the hands take the walker from it
    wm::Ref<wm::GameObject> fpsCamera;  // the look rig; its first child is the main view camera
    wm::Ref<wm::GameObject> weaponCamera;  // draws the hands
    std::vector<glm::vec3> fps_start_positions;  // by a level's start-point index
    std::vector<float> fps_start_rotations;      // yaw, by the same index
    wm::Ref<FPSRigidBodyWalker> playerRigidBodyWalker;
    wm::Ref<wm::GameObject> coins_manager;
    wm::Ref<wm::GameObject> active_kid;
    wm::Ref<wm::GameObject> pram;
    wm::Ref<wm::Transform> previos_parent;  // the pram's parent at start
    wm::Ref<wm::GameObject> drawerItemHolder;  // made at run time; must not outlive the scene

    // ---- objects the start-up and the level start touch ------------------------------------
    wm::Ref<wm::GameObject> baby_hairs_shampoo, ShampooParticlesObj;
    wm::Ref<wm::ParticleSystem> powderEffect;
    wm::Ref<wm::ParticleSystem> cerilacBowlParticles;
    wm::Ref<wm::GameObject> ringChoosni;
    wm::Ref<wm::GameObject> babyWM;
    std::vector<wm::Ref<wm::GameObject>> highlightedObjects;  // glow slots

    // ---- shared defaults ---------------------------------------------------------------------
    int previousSelectedToyId = -1, previousLevelPathId = -1;
    std::vector<int> previousLevelPathIds = std::vector<int>(5, -1);
    float HungerLevel = 0.05f;
    std::vector<glm::vec3> levelstartingPositions = std::vector<glm::vec3>(30, glm::vec3(0));
    std::vector<float> fpsRotations = std::vector<float>(30, 0.0f);
    int next_ratePoint = 4;
    bool soundEnabled = true, hasBabyCatle = true;
    glm::vec3 selectedToyScale{1, 1, 1};
    wm::Color kid_shirt_color_1{0.5f, 0.5f, 0.5f, 1}, kid_shirt_color_2{0, 0, 1, 1};
    wm::Color baby_hair_shampoo_color{0, 1, 0, 1};
    glm::vec3 milk_pos_1{-6.09f, -2.986f, -14.96f}, milk_pos_2{-6.09f, -2.986f, -14.72f};
    float remaining_kid_time = 10;
    wm::Color fire_flame_color{1, 1, 1, 1};
    float pram_pickup_angle = -15, progress_interval = 0.3f, progressSpeed = 0.4f;

    // ---- statics, shared by every instance ---------------------------------------------------
    static inline bool has_to_change_baby_direction = false;
    static inline bool is_kid_walking = false;
    static inline bool is_baby_crawling = false;
    static inline int previous_glow_id = -1;  // the target that glows now
    static void ResetStatics();

    // ---- lifetime (start) ----------------------------------------------------------------------
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // ---- story opening (start) -------------------------------------------------------------------
    void SetupChating();
    void PlayCutScene();
    void EndReached();
    void ShowChating();
    void StartChating();
    void CheckHouseAdIsLoaded();
    void SetupRandetails();
    // A chat line's event: the controller operation it names, 0.1 s later.
    void OnChatMessageEvent(const std::string& eventName);

    // ---- play screen off and on (start) ---------------------------------------------------------
    void ShowGameFinishParticles(bool is_for_level_complete, bool is_main_camera_off, bool is_cutscen);
    void HideGameFinishParticles(bool val, bool is_main_camera_off, bool is_cutscene);
    void ShowGameFinish();
    void EnableHighlit();
    void HideParticles() { HideGameFinishParticles(true, true, true); }

    // ---- one level (flow) ----------------------------------------------------------------------
    void InitLevel(int level_no, bool val);
    void OnMsgPositiveBtnClick();
    void CompleteNextOnPositiveButton();
    void OnPositiveButton();
    void ShowChatEndAd();
    void setPosition();
    void ResetCurrentLevel(int id);
    void SetNextInstruction();
    void OnInstructionComplete();
    // The use-ray's hit, every frame it rests on a usable object.
    void onItemHit(wm::Collider* collider);
    void ShowCompleteDialog();
    void SetLevelCompleteMsg();
    void OnLevelComplete();
    void Show_LC_Dialog();
    void ShowAdOrRate();
    void ShowAdmobIneterstitial(std::function<void()> onAdClose);
    void OnLCStart();
    void SetFpsPlayerPosition();
    void OnCompletNxt();
    void onCompleteNextNew();
    void InitLevelBase();
    void PlayNextLevel();
    int GetCurrentLevel();
    int GetNextLevelId() const;
    void HideAllDialogs();
    void ShowRating();
    void InvokePlayKidWalkRoomAnim(float val);
    void CheckAd();
    void PauseTimer();
    // The level holder of the scene, or null.
    LevelManager* Levels() const;
    // The main view camera's object (the look rig's first child), or null.
    wm::GameObject* MainViewCamera() const;
    // The player's look control, or null.
    SmoothMouseLook* Look() const;

    // ---- level set-ups and props (setup) ----------------------------------------------------------
    void SetupLevelByType(int level_no);
    void SetupInstructionListExtras(int level_no);
    void HideLevelObjects(int type);

    // ---- object reset (reset) --------------------------------------------------------------------
    void ResetAllObjects();

    // ---- guidance (guidance) ---------------------------------------------------------------------
    void SetMapPoint(int id);
    void SetMapPoint();  // the current instruction's map point
    void activatePath(int id);
    void EnableGlow(int id, bool val);
    void DisableGlow(int id);
    void SetUpHouseHighlightedObjects();
    void SetPlayerTuturial1Position();
    int mapPointMoves = 0;  // marker moves asked for without a map point, read by the level cursor's tests

    // ---- chores and hand-animation events (chores) ------------------------------------------------
    void HideCFCanvas();
    void SetBabyCry();
    void PlayKidWalkRoomAnim();
    void OnThrowObject();
    void OnBartending();
    void OnBartendingEnd();
    void OnPickingUp();
    void OnCerilacPickup();
    void OnCerilacFeed();
    void OnPoopedPickedUp();
    void OnPoopedPickedUpEnd();
    void OnToasterAnimEnd();
    void OnPlateFinishEvent();
    void OnPlateSoapPick();
    void OnEFFinishEvent();
    void OnPramPicking();
    void OnBusAnimEnd();
    void OnToothPasteShowEvent();
    void OnToothPasteCompleteEvent();
    std::vector<std::string> heard;  // hand events that reached a chore not built yet, in order

    // ---- failure, offers, pause and dialogs (failure) ---------------------------------------------
    // Bound to the dialogs' buttons by name (BindFailureMethods), except where noted.
    static void BindFailureMethods(wm::MethodTable& t);
    wm::Ref<wm::GameObject> HomeMenu, LevelMenu;  // the old in-scene menu
    // Time-out (the countdown at zero) and the game-over panel.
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
    // Pause and exit; a pause with showPauseDialog false is silent (no menu, no ad on resume).
    void OnButtonPause();
    void OnButtonResume();
    void onButtonExit();
    void PauseListner() {}
    void PauseAllAnimations();
    void PlayAllAnimations();
    void PauseAllSounds();
    void PlayAllSoundss();
    void ResetBgSound();
    // A chore tried in the wrong order.
    void showErrorMsg();
    void showErrorMsg2();
    void ShowErrorDialog(const std::string& title, const std::string& msg);
    void OnOpenRating();
    void OnCloseRatingDialog();
    void OnButtonHomePlay();
    void OnButtonHomeLike();
    void OnButtonHomeSound();

    // ---- the first level's chores: pacifier, tap washing, dishes, the baby (fields of the
    // house interactables, which read and write them directly) -----------------------------------
    bool isWashed = false;    // the held item is clean
    bool isWashable = false;  // the held item may be washed at the tap
    bool isWashing = false;   // a wash by water contact is running
    bool hastoWashHands = false, isHandWashed = false, isThrownToBasket = false, isPooped = false,
         isPoopFlushed = false;
    int current_plate_id = 0;
    bool has_left_plate = false, all_plates_soaped = false, isCup1Cleen = false, isCup2Cleen = false,
         hasChicken = false;
    int RequiredToyId = 0, selectedToyId = 0;
    bool isToy = false, hasGivenMilk = false;
    wm::Ref<wm::GameObject> baby;  // the cradle baby, with its animator
    wm::Ref<wm::GameObject> feederHands, roomBlanket, diapperCrib2;
    std::vector<wm::Ref<wm::GameObject>> handToys, babyToys;
    wm::Ref<wm::GameObject> choosniHands, ringTapWater, choosniKitchen, diapperCollider, faceCollider;
    std::vector<wm::Ref<wm::GameObject>> level_1_colliders;
    wm::Ref<wm::GameObject> sponge_hand, plate_soap, plate_wash, plate_hand_right;
    std::vector<wm::Ref<wm::GameObject>> plates_for_wash, plates_on_stand;
    // The running tap: its water and the wash progress bar.
    wm::Ref<wm::ParticleSystem> tapWater;
    wm::Ref<wm::Image> progressFill;
    float washSpeed = 0.5f;  // of the progress bar, per second
    // The wash button: starts or stops washing the held item at the tap.
    void OnbtnClicked();
    // The progress loop of a wash: onUpdate every frame while not paused, onComplete once.
    void ShowWasingProgress(std::function<void(float)> onProgressUpdate, std::function<void(float)> onProgressComplete);
    void StartWashHandAnim();
    void StartWashHandAnim2();
    void StartWashHandAnim3();
    // Turns the view towards the cradle over 0.5 s.
    void LerpPlayerTowardsBaby();
    // Turns the view towards `obj` when `rotObj` is the player.
    void Rotate_to_Position(wm::GameObject* obj, wm::GameObject* rotObj);
    void SetBabyDrinkingMilkAnim(bool val);
    // The hands soap a plate (animator "isPlateSoap", the plate-soap hand-camera preset).
    void PlayPlateSoapAnimation(bool val);
    // The control tutorial's next step ("KVR--PlayTutorial").
    void PlayTutorial();
    void Update() override;

    // ---- store and tutorials (store) -----------------------------------------------------------
    void SetStoreTextures();
    void OnCloseStore();
    void PlayMiniGamePlayTutorial(std::function<void()> onComplete);
    // Returns whether the tutorial started; `onComplete` runs only then, when it ends.
    bool PlayStoreTutorial(std::function<void()> onComplete);
    void SetCollidersForTutorials(bool val);
    void SetupNoteBookDialog();

    // ---- use-ray record -----------------------------------------------------------------------------
    int itemHits = 0;  // use-ray hits heard, directly and through the player's event
    wm::Ref<wm::Collider> lastItemHit;

private:
    // `call` made to run at most once: two fades that overlap both reach their middle.
    static std::function<void()> Once(std::function<void()> call);
    void ApplySoundSetting();
    void ShowIntro(int level_no);
    // The use button's icon for a hit on `hit`, by the first matching rule.
    int UseIcon(const wm::GameObject& hit) const;
    void OnBonusBoxClaimed();
    // The preparation behind the screen could not set the next level up: Next advances.
    void UndoPreparedAdvance();
    // Starts the level after the one just finished: once per completed level, whether the
    // screen's Next or the preparation behind the screen comes first.
    void StartNextLevel();
    void UnlockNextChapter();

    wm::Coroutine TurnTowards(glm::vec3 point, float seconds);
    std::function<void(float)> onWashUpdate_, onWashComplete_;
    bool washLoop_ = false;     // the progress loop of a wash is filling
    bool tapRunning_ = false;   // the tap's water runs for a wash
    float washFillSpeed_ = 0;   // of the running progress loop, per second
    bool washingHands_ = false;
    int hitSubscription_ = 0;
    bool is_advance_pending_ = false;  // a completed level still owes its one advance
};
