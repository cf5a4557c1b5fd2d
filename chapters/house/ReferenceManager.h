#pragma once
// The house chapter's controller: opens the story position, sets up and runs each level,
// hands finished levels to the level-complete screen and moves the story on. The level
// machine it shares with the other chapters (chapters/common/ChapterFlow.h) runs the story
// opening, the steps, completion, the advance, the time-out, the offers and pause; the
// house's own operations are split over sources by concern, each with its method table:
//   ReferenceManager.cpp          fields, the list of method tables, statics
//   ReferenceManager_start.cpp    enable/start, cut-scene, chat end, play screen on/off, teardown
//   ReferenceManager_flow.cpp     level set-up frame, start of play, use icon, completion, hand-over
//   ReferenceManager_setup.cpp    the per-type level set-ups and level props
//   ReferenceManager_reset.cpp    the object reset between levels
//   ReferenceManager_resetprops.cpp the reset's share of the chores' props and looks
//   ReferenceManager_guidance.cpp glow, footstep paths, mini-map, chore poses, object moves, hands
//   ReferenceManager_chores.cpp   the timed chores' bar, the per-frame dispatch, the control cover
//   ReferenceManager_feeding.cpp  pouring, feeding, powder and drops
//   ReferenceManager_bathing.cpp  the bath, plates, floors, the washing machine
//   ReferenceManager_routines.cpp toilet, diaper, poop, music, pram, the kid, homework
//   ReferenceManager_kitchen.cpp  breakfast, oven, eating and fire
//   ReferenceManager_wash.cpp     the tap's wash, hand washing, view turns, the baby's poses
//   ReferenceManager_failure.cpp  the house's part in pause, resume and retry; error messages
//   ReferenceManager_store.cpp    store looks, store and mini-game tutorials, notebook
//   ReferenceManager_toys.cpp     hand models of the toys, TV remote, music player and pram

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "chapters/common/ChapterFlow.h"
#include "core/Level.h"
#include "core/ObjectPosition.h"
#include "core/RunningChapter.h"
#include "core/VariableConstants.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace wm {
class Animator;
class Collider;
class Renderer;
class GameObject;
class Transform;
}  // namespace wm
class EnvironmentManager;
class FPSRigidBodyWalker;
class KidPickup;
class LevelManager;
class SmoothMouseLook;
class SoundsManager;

class ReferenceManager : public ChapterFlow<ReferenceManager> {
    WM_COMPONENT(ReferenceManager, ChapterFlow<ReferenceManager>)
    friend class ChapterBase<ReferenceManager>;
    friend class ChapterFlow<ReferenceManager>;

public:
    // The chapter's data for the shared level machine.
    using SoundSingleton = SoundsManager;
    static constexpr Chapter kRunningChapter = Chapter::House;
    static constexpr int kChapterNumber = 1;
    static constexpr const char* kChapterName = "house";
    static constexpr const char* kCompletedLevelKey = VariableConstants::COMPLETED_LEVEL;
    static constexpr float kPrepareDelay = 1.2f;  // from the level-complete screen to the next level's set-up
    static constexpr float kAdvanceDelay = 0.1f;  // from Next to the advance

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
    static void BindStartMethods(wm::MethodTable& t);
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    int coinsSubscription_ = 0;  // the store's saved list, heard from enable to destroy

    // ---- story opening (start) -------------------------------------------------------------------
    void SetupChating();
    // The house's own level menu, when the house runs without the game manager.
    static constexpr int kStandAloneLevels = 30;
    void ShowStandAloneMenu();
    void PlayCutScene();
    void EndReached();
    void CheckHouseAdIsLoaded();
    void SetupRandetails();

    // ---- play screen off and on (start) ---------------------------------------------------------
    void ShowGameFinishParticles(bool is_for_level_complete, bool is_main_camera_off, bool is_cutscen);
    void HideGameFinishParticles(bool val, bool is_main_camera_off, bool is_cutscene);
    void ShowGameFinish();
    void EnableHighlit();
    void HideParticles() { HideGameFinishParticles(true, true, true); }
    // The main view camera's object (the look rig's first child), or null.
    wm::GameObject* MainViewCamera() const;
    // The player's look control, or null.
    SmoothMouseLook* Look() const;

    // ---- one level (flow) ----------------------------------------------------------------------
    static void BindFlowMethods(wm::MethodTable& t);
    // The set-up of level type `level_no`: by type for the first ones, from its list of steps after.
    void SetupLevel(int level_no);
    void OnMsgPositiveBtnClick();
    void CompleteNextOnPositiveButton();
    void OnPositiveButton();
    void ShowChatEndAd();
    void setPosition();
    // The use-ray's hit, every frame it rests on a usable object: the use button's icon.
    void onItemHit(wm::Collider* collider);
    void SetLevelCompleteMsg();
    void OnLevelComplete();
    void Show_LC_Dialog();
    void ShowAdOrRate();
    void ShowAdmobIneterstitial(std::function<void()> onAdClose);
    void HideAllDialogs();
    void ShowRating();
    void InvokePlayKidWalkRoomAnim(float val);
    void CheckAd();

    // ---- level set-ups and props (setup) ----------------------------------------------------------
    void SetupLevelByType(int level_no);
    void SetupInstructionListExtras(int level_no);
    // Hides the props of level type `type`; -1 and types without props do nothing.
    void HideLevelObjects(int type);
    // Objects the set-ups of types 0 to 9 stage, beyond those the reset puts back.
    wm::Ref<wm::GameObject> kid_hi_trigger_object, mom_enter_garage_1, mom_enter_garage_2, kid_table;
    bool hasToySizeIncreased = false;
    // And those of types 20 to 31: the machine, the soap's dish, the tub's tap, the sponge by the
    // plates, the baby under the table; the plates' looks by texture name.
    wm::Ref<wm::GameObject> washingmachine, soap2Plate, tubfillShower, sponge_plate, baby_ut;
    wm::Ref<wm::Animator> babyAnimWashroom2;
    wm::Ref<wm::ParticleSystem> hose1;
    std::string plate_dirty_texture, plate_soapy_texture, plate_clean_texture;

    // ---- object reset (reset) --------------------------------------------------------------------
    // Puts the house into the neutral state every level starts from.
    void ResetAllObjects();
    // Clears the baby's and the hands' animation flags on the animators that are active.
    void StopAllBabyAnims();
    void SetKid1Active(bool val);
    // Keeps the outfit and saves it at once.
    void SetClothId(int cloth_id);
    // The props the reset hides, shows or puts back, by room.
    wm::Ref<wm::GameObject> faceCollider, diapperCollider, diapperCrib, dustbin, mugHand;
    wm::Ref<wm::GameObject> diapper1, diapper2, diapper3, powder, choosniKitchen, feederKitchen;
    std::vector<wm::Ref<wm::GameObject>> roomToys, clothesWardrobe, clothesHand;
    wm::Ref<wm::GameObject> school_bus, jelly_jar, butter_jar, toast1, toast2, toaster, jam_fridge, breads_plate,
        bag_room, kid_clothes_wardrobe, remote_tv_room, tv_bedroom;
    wm::Ref<wm::GameObject> milkKitchen, cerilacPack, bowlFridge, napkin, cup1Table, cup2Table, cofeePack, coffeeMug,
        ovenStart, chickenFridge, chickenTable;
    wm::Ref<wm::GameObject> objectOven;  // the use target inside the oven, usable while its door is open
    std::vector<wm::Ref<wm::GameObject>> plates_for_soap, fireObjects, foods;
    wm::Ref<wm::GameObject> sponge, plate_stand, fire_extinguisher;
    wm::Ref<wm::GameObject> tub, tubWater, tubeWashroom, swimtube_tub, showerWashroom, soapWashroom, shampooWashroom,
        dustTray, cleaning_machine, music_phone, basket, basketWashroom;
    std::vector<wm::Ref<wm::GameObject>> babyPoops, dustTrayPoops, babyRoomClothes, basketClothes, handWashClothes;
    // Looks and spots that only the reset and a few set-ups switch: the baby's bodies, its bib,
    // the outfit in hand and on the pram baby, the used diaper on the changing table, the
    // pacifier, feeder and tube at the cradle, the breakfast's fridge cover, slice and table
    // plate, the baby food's plate, chair and its stand-in, the oven's glass door, the pram's
    // goal and the house seen from the street.
    wm::Ref<wm::GameObject> baby_body2, baby_body_hand, baby_nono_sprite, babydressObjectHand,
        babydressObjectPramHand, babyPramDressObject, diaperOnTable, choosnCrib, choosniCrib2, feederCrib,
        feederCribe2, tubeCrib;
    wm::Ref<wm::GameObject> fridgeNoInteraction, toast_slice_hand, breads_plate_table, catle, chair, baby_chair_dummy,
        microwaveOven, pram_target_point, home_exterior;
    void VisitResetProps(wm::FieldVisitor& v);
    // Chore flags and counters, cleared for every level (the chores set them as they run).
    bool is_ad_giving_reward = false, hasdusttray = false, hasBabyBathed = false, has_kid_bag = false,
         hasBabyInHands = false, isFavSoundPlayed = false, has_baby_in_pram = false,
         has_reached_to_pram_target = false, is_kitchen_on_fire = false, is_mom_reaced_the_point = false,
         has_cleaned_pee = false, all_plates_washed = false, has_to_change_kid_direction = false,
         isBabyBacktoCradle = false, has_kid_said_hi = false, has_remote = false, is_bag_on_table = false,
         hasToasted = false, has_breads_in_plate = false, is_plate_on_table = false, is_jam_on_table = false,
         has_toast_plate = false, has_jam = false, has_kid_eated = false, has_bag_in_hand = false,
         has_kid_clothes = false, isDropingPoop = false, isBabyInTheWM = false, hasAllclothesInBasket = false,
         hasBasket = false, isbasketEmpty = false, hasClothesWashed = false, hasclothesinWM = false,
         isCerilacReady = false, isBabyInChair = false, hasBabyNapkin = false, isPouringBowlCerilac = false,
         hasFeeded = false, isPouringCerilac = false, isCerilacPoured = false, hasShaken = false,
         iswaterAdded = false, hasPouredCerilacInPlate = false, isCofeeReady = false, isMilkPoured = false,
         isTeaPoured = false, isCoffeeAdded = false, isAddingCoffee = false, isCoffeeAddedToCup = false,
         isChickenInOven = false, isChickenRoasted = false, hasBabyClothes = false, isBabyInTub = false,
         isTubFilled = false, hasSwimTube = false, hasSoaped = false, hasShampooed = false, hasShowered = false,
         isBabyNaked = false, wanaPoop = false, foodCompleted = false, powdering = false,
         isCleanDiapperPickedUp = false, hasBabyDiaper = false, isDiaperCleen = false, isFeederCoverOffed = false,
         isMilkCoverOffed = false, isPowderd = false;
    int fireCounter = 0, poopthrowCounter = 0, poopPickCounter = 0, cerlacScalecounter = 0;
    // The cradle's side rail stands open for the baby; the set-ups open it, closing it clears it.
    bool isCradleDoorOpened = false;

    // ---- guidance, chore poses and hand animations (guidance) -------------------------------------
    static void BindGuidanceMethods(wm::MethodTable& t);
    std::vector<wm::Ref<wm::GameObject>> levelPaths;  // footstep paths by id
    wm::Ref<wm::GameObject> miniMap;    // the mini-map panel
    wm::Ref<wm::GameObject> mapObject;  // the target marker, placed in the house; shown with its item
    wm::Ref<wm::Animator> handsAnim;
    wm::Ref<wm::GameObject> hands, hands_body;  // the hands and their mesh ("_Blend": 0 dirty, 1 clean)
    wm::Ref<wm::GameObject> prevFpsPosition;    // holds the player's place and scale before a pose
    std::vector<ObjectPosition> fpsAnimTransforms;  // poses: player position, camera and hand-camera angles
    wm::Ref<wm::GameObject> moving_obj;         // its animator comes back on with EnableAnimator
    bool is_stop_rotation = false;              // ends the view's look-at turns early
    wm::Ref<wm::Animator> drawerAnim, fridgeAnim1, fridgeAnim2;

    void SetMapPoint(glm::vec3 position);
    void SetMapPoint(int val);
    void SetMapPoint();  // the running instruction's map point
    void activatePath(int id);
    void activatePath(const std::vector<int>& ids);
    void EnableGlow(int id, bool val);
    void DisableGlow(int id);
    void SetUpHouseHighlightedObjects();
    void SetBabyItem(wm::GameObject* obj) { BabyItem = obj; }
    // `obj` becomes the held item.
    void HoldItem(wm::GameObject* obj) {
        BabyItem = obj;
        HasBabyItem = true;
    }
    // Whether the held item is named `name`.
    bool HoldsNamed(const std::string& name) const;
    wm::GameObject* GetBabyItem() const { return BabyItem.get(); }
    // Stores the player's place, then puts him at `fpsPos` with the view and hand camera turned.
    void ChangePlayerPosition(glm::vec3 fpsPos, glm::vec3 mainCamRot, glm::vec3 weaponCamRot);
    void ChangeHandPosAndRot(glm::vec3 fpsPos, glm::vec3 mainCamRot, glm::vec3 weapCamRot) {
        ChangePlayerPosition(fpsPos, mainCamRot, weapCamRot);
    }
    void changePosAndRot();       // the kitchen sink
    void changeHandPosAndRot();   // the bathroom basin
    void changeMilkPouringAngle();
    // Back from a pose keeping the pose's view; the other way gives back the view from before.
    void moveToPreTransform(wm::GameObject* saved);
    void ResetMilkPouringAngle(wm::GameObject* saved);
    void SetPlayerTuturial1Position();
    void MoveObjectToOtherPosition(wm::GameObject* obj, wm::GameObject* newParent, bool local, bool applyRM,
                                   glm::vec3 pos, glm::vec3 rot, glm::vec3 scale);
    void IMoveObjectToOtherPosition(wm::GameObject* obj, wm::GameObject* newParent, bool local, bool applyRM,
                                    glm::vec3 pos, glm::vec3 rot, glm::vec3 scale, float time);
    void EnableAnimator();
    void PlayWashAnimation(bool bVal);
    void PlayPickupAnimation(bool bVal);
    void PlayShampooAnimation(bool bVal);
    void PlayMilkpouringAnimation(bool bVal);
    void SetHandPositionAfterMilkPoured();
    void PlayFloorCleaningAnim(bool val);
    void PlayDropsAnimation(bool val);
    void PlayBowlCerilacPouringAnim(bool val);
    void PlayPowderAnimation();
    // The throw lands at `basketObject` (the animation's ItemThrow event); the picked object
    // is the one the pick-up animation's end removes.
    void StartThrowAnim(wm::Transform* basketObject);
    void StartPickUpAnim(wm::GameObject* obj);
    void PlaySoapAnimation(bool bVal);
    void PlayShowerAnimation(bool bVal);
    void PlayHandShakeAnimation(bool bVal);  // the argument is not used
    void PlayFEPickAnimation(bool bVal);
    void PlayFEPlayAnimation();
    void PlayHandPramAnimation(bool bVal);
    void PlayHandToothPasteAnim();
    void SetApplyButterAnim(bool val);
    void SetHandsTexture(float value);
    wm::Ref<wm::Transform> basketTarget;
    wm::Ref<wm::GameObject> destroyableObj;

    // ---- timed chores (chores) --------------------------------------------------------------------
    static void BindChoresMethods(wm::MethodTable& t);
    wm::Ref<wm::GameObject> ProgressPanel;  // holds the main bar; its parent sits at (9, 57)
    wm::Ref<wm::Slider> progressbar;
    wm::Ref<wm::Text> progressText;
    wm::Ref<wm::Image> progressImage;
    wm::Color pStartColor{1, 0.6f, 0.2f, 1}, pEndColor{0.3f, 0.9f, 0.3f, 1};
    bool is_starting_progress = false, is_progress_completed = true;  // the interval-driven bar
    wm::Ref<wm::Slider> poopBar, healthBar;
    wm::Ref<wm::Text> poopText, healthText;
    wm::Ref<wm::GameObject> poopProgress, healthProgress;
    float powderLevel = 0;
    wm::Ref<wm::GameObject> CFCanvas;  // covers the touch controls while a chore plays
    // Running flags of the timed chores.
    bool isWashingHand = false, isAddingMilk = false, isMakingCoffee = false, isPouringCoffee = false,
         isShaking = false, isPouringCerilacInPlate = false, isChickenRoasting = false, isToasting_bread = false,
         is_kid_eating = false, isPlayingWM = false, is_cleaning_pee = false, isSoaping = false,
         isUsingShampoo = false, isShowering = false, startTubFilling = false, isPooping = false,
         is_finishing_fire = false, isFeeding = false;
    // The percent label of a fill: halves go to the even neighbour, never above 100.
    static std::string PercentText(float fill);
    void ShowProgressBar(float speed);
    void HideProgressBar();
    void SetProgress();  // one fill step of the speed-driven bar
    void StartProgress(float interval);
    void OnProgressComplete();
    void ShowCFCanvas();
    // Every timed chore's frame, in their fixed order (the kitchen's and the bathing's below).
    void Update() override;
    void ShowMainProgress();
    void ShowPoopingProgress();
    void HideCFCanvas();

    // ---- pouring, feeding, powder and drops (feeding) ---------------------------------------------
    // The delayed calls and the hands' animation events of these chores, by name.
    static void BindFeedingMethods(wm::MethodTable& t);
    // Pouring: milk into the feeder, cocoa and milk into the coffee machine, cerelac and water
    // into the bowl. The coffee machine's first child shows it running.
    wm::Ref<wm::GameObject> milkHand, teaMaker, waterBowl, bowl, spoon, cerilacMat;
    wm::Ref<wm::ParticleSystem> milkParticles, cofeeParticles, cerilacParticls, waterBotalParticles;
    // Coffee into the cup; the mug in hand's first child is the coffee it pours.
    wm::Ref<wm::GameObject> cofeeSprite;
    wm::Ref<wm::ParticleSystem> cupSteam, mugSteam;
    // Cerelac: stirred in the bowl, poured into the plate, spoon-fed at the baby chair (whose
    // food the baby's use target shows).
    wm::Ref<wm::GameObject> bowl_gun_layer, cerilacMatComplete, spoonHand, cerlacMatPlate, cerlacMatPlateHand,
        cerilacMatHand, cerlacMatPlateChair, cerlacMatSpoon, kitchenItemDrop;
    glm::vec3 chair_plate_cerilac_mat_scale{23.2654f, 26.08817f, 25.7849f};  // the full plate on the chair
    wm::Ref<wm::Animator> babyChairAnim;
    // Powder and drops at the cradle; powderHands is the powder bottle in the hand.
    wm::Ref<wm::GameObject> powderHands;
    wm::Ref<wm::ParticleSystem> drop_particles;
    // The kitchen pickups' models: the coffee pack by the machine and in hand, the mug at the
    // machine, the cups in hand, the cerelac pack and bowl in hand, the baby seated in its chair,
    // and the milk pack's textures (0 milk, 1 water).
    wm::Ref<wm::GameObject> teaPack, teaPackHand, mugMachine, cupHand1, cupHand2, cerilacPackHand, bowlHand, babyChair;
    std::vector<std::string> milkTextures;
    // Starts the pour the held item gives; refused without the hands' animator or once the milk is in.
    void StartMilkAnim();
    void StartMakingCoffeeAnim();
    // Refused without the hands' animator or once the cup holds coffee; the fill starts 1 s later.
    void StartPouringCoffeeAnim();
    void PlayCoffeetoCupSound();
    void PlayMugParticles();
    // Refused while stirring or once stirred.
    void StartShakeAnim(bool val);
    void PlayCerilacAnim();
    void StartCerilacAnim(bool val);  // the argument is not used
    // Refused while pouring or once the plate is filled.
    void StartBowlCerilacAnim();
    // One spoonful at the baby chair; refused while one is on its way.
    void PlayFeedingAnim();
    void OnCerilacPickup();
    // Ignored unless the spoon is in hand; the third spoonful completes the level.
    void OnCerilacFeed();
    // One powder cycle at the cradle; each cycle's end starts the next until the baby is powdered.
    void startPowderAnim();
    void OnBartending();
    void OnBartendingEnd();
    // One fill of the held powder or drops; ignored for any other item.
    void OnBartendingEnd2();
    void PlayPowderSound();
    // Refused while the drops' bar fills.
    void StartDropsAnim();
    void OnDropsPlayEvent();
    // The end of the drops' bar: the baby happy and the next instruction.
    void FinishDrops();
    // The object reset's part for the props of these chores.
    void ResetFeedingProps();
    // Each chore's frame, called from the per-frame dispatch.
    void ShowMilkingProgress();
    void ShowCofeeProgress();
    void ShowMakingCofeeProgress();
    void ShowShakeProgress();
    void ShowCerilacProgress();

private:
    void VisitFeeding(wm::FieldVisitor& v);  // the scene's fields of these chores
    // Steps of the chores above.
    void CocoaPoured();
    void MilkInMachine();
    void CerilacInBowl();
    void WaterInBowl();
    void StirredBack();
    void FedUp(bool lastSpoonful);
    void PowderFill();
    void DropsFill();
    void ShowSteppedFill(float fill);  // the bar and its label at a fill the chore sets
    void MakeBabyHappy();

public:

    // ---- washing, bathing and cleaning (bathing) --------------------------------------------------
    static void BindBathingMethods(wm::MethodTable& t);
    void VisitBathing(wm::FieldVisitor& v);
    // The basins' water (the kitchen tap's is tapWater) and the washing hands' look.
    wm::Ref<wm::ParticleSystem> hose2, hose3;
    wm::Ref<wm::GameObject> HandsWashObject;
    // The tub, and the baby in it: its face and body take the soapy texture while soaped.
    wm::Ref<wm::ParticleSystem> runningWaterTub;
    wm::Ref<wm::GameObject> babyWashRoomFace, babyWashroomBody, soapWashroom2, showerHand, showerWater;
    wm::Ref<wm::GameObject> baby_bad_hair_whasroom, baby_bad_hair_hand, baby_bad_hair_crib;
    wm::Ref<wm::Renderer> babyBadHairRendrer, baby_hairs_shampooRendrer;
    wm::Ref<wm::Animator> babyAnimWashroom;
    wm::Ref<wm::ParticleSystem> soapyBubbles, shampooParticles;
    std::string faceTexture1, faceTexture2;  // texture names: clean, soapy
    // Plates: the one being soaped sits in the left hand.
    wm::Ref<wm::GameObject> plate_hand_left;
    wm::Ref<wm::ParticleSystem> soapy_bubbles;
    // Floors and the machine.
    wm::Ref<wm::GameObject> baby_pee;
    int home_clean_counter = 0;
    wm::Ref<wm::GameObject> dustTrayHand, cleaning_machine_hand, drops_hand;  // the bath levels' hand models
    wm::Ref<wm::Animator> WMSwitchAnim, VMRotatorAnim;
    // What the bathroom's and the machine's pickups swap: the tube in hand, its place after the
    // bath and under the bathing baby, the shampoo in hand, the clothes in the drum, and the
    // baby in hand's animator.
    wm::Ref<wm::GameObject> tubePutObject, tubeHand, tubeBabyWashroom, shampooHand, whashingmachineClothes;
    wm::Ref<wm::Animator> babyAnimHand;
    // Chore starts; each refuses silently when its guard fails.
    void startTubWaterAnim();
    void StartSoapAnim();
    void StartShampooAnim();
    void StartShowerAnim();
    void PlayPeeCleanAnim(bool val);
    void StartWMPlayAnim();
    void PlaySoapyParticles();
    // "_Transparency" of both hair renderers.
    void SetAlphaOfHairs(float progress);
    // The baby back in its cradle pose, all its animations stopped.
    void MoveBabytoCradle();
    // The water chores' looks, waters and machine back to the start of a level.
    void ResetBathingObjects();
    // The chore pose `id` of fpsAnimTransforms; an id the scene lacks leaves the player be.
    void ChangeToAnimPose(int id);
    // One frame of a bar that fills at its chore's own rate, not progressSpeed.
    void SetOwnRateProgress(float rate);
    // Per-frame chores: the bath runs one of soap, shampoo and shower in the bath levels.
    void ShowPeeCleanProgress();
    void ShowBathProgress();
    void ShowSoapingProgress();
    void ShowShampooProgress();
    void ShowShoweringProgress();
    void ShowTubFilling();
    void StartWMPlayProgress();
    // The plates' hand-animation events.
    void OnPlateFinishEvent();
    void OnPlateSoapPick();

    // ---- toilet, diaper, poop, baby and kid routines (routines) ------------------------------------
    // Bound by name (delayed calls, hand and bus events, buttons) in BindRoutineMethods.
    static void BindRoutineMethods(wm::MethodTable& t);
    void VisitRoutineFields(wm::FieldVisitor& v);  // this group's scene references
    // The cradle baby's poses: each sets one animator bool, turns the baby and switches its sound.
    void SetBabyCryAnim(bool val);
    void SetBabyCry() { SetBabyCryAnim(true); }
    void SetBabyLaughingAnim(bool val);
    void SetBabyHappyAnim(bool val);
    wm::Ref<wm::GameObject> baby2;  // the cradle baby's second model
    // The pee dialog: its OK fills the tub at once.
    void ShowBabyPeeDialog();
    void OnPeeDialogOK();
    wm::Ref<wm::GameObject> mom_enter_baby_room;
    // The mother's toilet: the count-down bar, then the flush 1 s after it ends.
    void StartPoopAnim();
    void OnPoopingDone();  // the end of the toilet bar
    void StartFlush();
    void startFlushSound();
    wm::Ref<wm::GameObject> poopToilet;
    // The dirty diaper's throw: the clip releases it, the next frame sends a copy flying.
    void OnThrowObject();
    void ThrowObject();
    // The start velocity that brings a body from `origin` to `target` in `time` seconds.
    static glm::vec3 CalculateVelocity(glm::vec3 target, glm::vec3 origin, float time);
    bool isThrowable = false;
    wm::Ref<wm::GameObject> diapperFrefab, diapperHand;  // the flying diaper's template, the held one
    wm::Ref<wm::Transform> handTransform;                 // where the hand lets go
    // Poop collection with the dust tray: picks into the tray, emptying into the bin.
    void OnPoopedPickedUp();
    void OnPoopedPickedUpEnd();
    int poopId = 0;
    bool hasPoopInTray = false;
    // Music for the baby: whichever song plays, the baby ends happy 4 s later.
    void PlayMusicAnim();
    void PlayBabyFavMusic();
    void PlayMusic();
    void PlayBabyHappyAnim();
    // The pram walk: the pram baby laughs; the pram rolls audibly while the mother walks.
    void OnPramPicking();
    void PlayPramBabyHappyAnim();
    void LateUpdate() override;
    wm::Ref<wm::GameObject> pram_baby;
    // The kid: facing the mother, walks to CURRENT_DESTINATION, the goodbye at the bus, the TV.
    void ChangeKidDirection(bool val);
    void StopKidDirectionReset() { reset_kid_direction = false; }
    void PlayKidWalkAnim();
    void PlayKidwalkAgain();
    void PlayKidWalkRoomAnim();
    void PlayKidHi();
    void PlaykidhandShakeAnim();
    void PlayKidBySound();
    void PlaySchoolBus();
    void OnBusAnimEnd();
    void PlayTV() { Invoke("ShowCompleteDialog", 4); }
    void PlayKidPlayAnim();
    bool reset_kid_direction = false;
    glm::quat kid_current_direction{1, 0, 0, 0};
    // What the kid chores swap: the bag on his back, the goodbye spot, the clothes and the
    // brushes in hand, the washbasin he turns to. His shirt takes a named texture.
    wm::Ref<wm::GameObject> bag_kid, mom_bye_positoin, kid_clothes_hand, kid_shirt, wr_sink_1, tooth_brush_hand,
        kid_brush_hand;
    std::string kid_shirt_1, kid_shirt_2, kid_pent_2, kid_shoes_2;
    // The shirt's second material takes `shirt`; the trousers, shoes and colour are not worn.
    void ChangeKidDress(const std::string& shirt, const std::string& pent, const std::string& shoes, wm::Color color);
    // The kid's walker on the running kid, or null.
    KidPickup* KidWalker() const;
    // Tooth paste on the brush, then the kid's brushing bar.
    void OnToothPasteShowEvent();
    void OnToothPasteCompleteEvent();
    void StartKidBrushAnim(wm::GameObject* obj);
    void PlayBrushSound();
    wm::Ref<wm::GameObject> toot_paste_hand_mat, tooth_paste_hand, tooth_paste_room;
    // Homework: an answer button's code is the question's digit, then the chosen answer's.
    void OnHomeworkButtonClick(const std::string& a);
    void OnHomeWorkChecked();
    std::vector<wm::Ref<wm::Text>> notbook_question_text;  // each label's children: its answers and marks
    std::vector<int> note_book_answers;                     // the right answer's digit, per question
    int note_answer_counter = 0;
    wm::Ref<wm::GameObject> home_work_dialog_instruction_1, home_work_dialog_instruction_2;
    // The house screen's more-games buttons.
    void OnButtonHomeMoreGames();
    void OnMoreGamesYes();
    void OnMoreGamesNo();
    void OnButtonFinishMoreGames();
    wm::Ref<wm::GameObject> more_games_panel;

    // ---- breakfast, oven, eating and fire (kitchen) -------------------------------------------------
    // The toaster, the butter and jelly spreads, the kid's breakfast, the oven, the mother's
    // meal and the fires; their bars run in the per-frame dispatch above.
    bool isApplyButter_bread = false;  // a spread is running
    wm::Ref<wm::GameObject> toast_1_in_plate, toast_2_pn_plate, toast_slice_kids_hand;
    // Per spread: the spoon by the jar, the spoon in hand, the spread on the toast (its
    // material's alpha fades in) and the spread on the hand's spoon (fades out).
    wm::Ref<wm::GameObject> butter_spoon, butter_spoon_hand, butter_sprite, butterOnHandSpoon;
    wm::Ref<wm::GameObject> jelly_spoon, jelly_spoon_hand, jelly_sprite, jellyOnHandSpoon;
    wm::Ref<wm::GameObject> oven_door, spotLight, chickenOven;
    std::vector<wm::Ref<wm::ParticleSystem>> fireParticles;  // the flames, in the order of fireObjects
    wm::Ref<wm::ParticleSystem> fire_extinguisher_particles;
    // What the kitchen's and the household's pickups swap: the hand models, the dining table's
    // use target, the jam set on it, the chicken's hand model and steam, the kid's bag, the
    // laundry basket and the washing machine's door, the extinguisher in hand.
    wm::Ref<wm::GameObject> toast_1_hand, toasts_plate_hand, jam_hand, jam_table, tablePickup, chickenHand, bag_hand,
        basketHand, WMPickup_, fire_extinguisher_hand;
    wm::Ref<wm::ParticleSystem> chickenSteam, chickenSteamTable;
    wm::Ref<wm::Animator> WMDoorAnim;
    bool hasCup = false;  // a coffee cup is carried to the tap or the table
    int clothCount = 0;   // clothes put into the laundry basket
    // Hides the pickups' hand models and clears their counters for a new level.
    void ResetPickupHands();
    static void BindKitchenMethods(wm::MethodTable& t);
    void VisitKitchen(wm::FieldVisitor& v);
    // Hides the kitchen chores' props and clears the spread's flag for a new level.
    void ResetKitchenChores();
    // The spoons by their jars and the spreads not yet on the toast, for the breakfast level.
    void StageBreakfastSpreads();
    void PlayToaster();
    void PlayButterApplyAnim();
    void PlayJellyApplyAnim();
    // The callback-driven bar of a spread; the caller shows the bar first.
    void ShowButterApplyProgress(std::function<void(float)> onProgressUpdate,
                                 std::function<void(float)> onProgressConmplete);
    void ApplyJellyCollider();
    // Spread events a clip may carry.
    void OnButterApplyMidEvent();
    void OnJellyApplyMidEvent();
    void OnButterApplyOnToastStart();
    void OnJellyApplyOnToastStart();
    void OnButterAppliedEvent();
    void OnJellyAppliedEvent();
    void PlayKidEatAnim();
    void PlayKidEatSound();
    void StartOvenProgress();
    void PlayOven();
    // With washed hands `taken` leaves its place and the chicken is in hand, raw or roasted as
    // it is; with unwashed hands the error dialog, and false.
    bool TakeChicken(wm::GameObject* taken);
    void DecreaseHealth();
    // One bite of the food picked in the meal level; a food already eaten gives none.
    void EatBite();
    // Sprays fire `current_plate_id`; a fire that is out or not in the lists is refused.
    void PlayFireExtinguisher();
    void ShowFireFinishProgress();
    void ShowToasterProgress();
    void ShowKidEatingProgress();
    void ShowChickenRoastingProgress();
    // The hands' animation events of these chores.
    void OnPickingUp();
    void OnToasterAnimEnd();
    void OnEFFinishEvent();

    // ---- failure, offers, pause and dialogs (failure) ---------------------------------------------
    // The time-out, the offers and pause run on the shared level machine; these are the
    // house's part of them. Bound to the dialogs' buttons by name (BindFailureMethods).
    static void BindFailureMethods(wm::MethodTable& t);
    wm::Ref<wm::GameObject> HomeMenu, LevelMenu;  // the old in-scene menu
    // The baby's animations stop with a pause and come back with the resume.
    void PauseAllAnimations();
    void PlayAllAnimations();
    void PauseAllSounds();
    // A chore tried in the wrong order.
    void showErrorMsg();
    void showErrorMsg2();
    void ShowErrorDialog(const std::string& title, const std::string& msg);
    void OnOpenRating();
    void OnCloseRatingDialog();
    void OnButtonHomePlay();
    void OnButtonHomeLike();
    void OnButtonHomeSound();

    // ---- the first level's chores: pacifier, tap washing, dishes, the baby (wash); its fields
    // are the house interactables', which read and write them directly --------------------------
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
    wm::Ref<wm::GameObject> choosniHands, ringTapWater;
    std::vector<wm::Ref<wm::GameObject>> level_1_colliders;
    // What the baby's use target swaps, shows and frees: the food on the baby chair, the bib,
    // the blanket, the outfits, the baby in the hands and in the bathroom.
    wm::Ref<wm::GameObject> catleChair, catleHand, spoonPlate, spoonPlateHand,
        napkinBabyChair, napkinHand, fridgeObject, babyBlanket, handBlanket, babyDressObject, babyDressObject2,
        baby_body, babyHand, babyHandDiaper, babyWashRooom, babyWashRooom2, babyMatrix, soapHand, tubeBabyHand;
    std::vector<wm::Ref<wm::GameObject>> babyClothes;  // the outfits by clothes id; their look dresses the baby
    wm::Ref<wm::GameObject> sponge_hand, plate_soap, plate_wash, plate_hand_right;
    std::vector<wm::Ref<wm::GameObject>> plates_for_wash, plates_on_stand;
    // The kitchen tap's water.
    wm::Ref<wm::ParticleSystem> tapWater;
    float washSpeed = 0.5f;  // of the progress bar, per second
    // The wash button: starts or stops washing the held item at the tap.
    void OnbtnClicked();
    void StartWashHandAnim();
    void StartWashHandAnim2();
    void StartWashHandAnim3();
    // Turns the view towards the cradle over 0.5 s.
    void LerpPlayerTowardsBaby();
    // Turns the view towards `obj` when `rotObj` is the player.
    void Rotate_to_Position(wm::GameObject* obj, wm::GameObject* rotObj);
    void SetBabyDrinkingMilkAnim(bool val);
    void SetBabySleepAnim(bool val);
    // The hands soap a plate (animator "isPlateSoap", the plate-soap hand-camera preset).
    void PlayPlateSoapAnimation(bool val);
    // The control tutorial's next step ("KVR--PlayTutorial").
    void PlayTutorial();
    // The hand wash's frame, from the per-frame dispatch.
    void showHandwashProgress();

    // ---- store and tutorials (store) -----------------------------------------------------------
    static void BindStoreMethods(wm::MethodTable& t);
    void SetStoreTextures();
    // The store's close: the level resumes when the store was opened over it; the house dresses.
    void OnCloseStore();
    // The store saved its list.
    void OnCoinsCollected() { SetStoreTextures(); }
    void PlayMiniGamePlayTutorial(std::function<void()> onComplete);
    // Returns whether the tutorial started; `onComplete` runs only then, when it ends.
    bool PlayStoreTutorial(std::function<void()> onComplete);
    // The crib bought in the store tutorial is placed with its fly-over; then `onComplete`.
    void PlayStoreTutorialCutScene(std::function<void()> onComplete);
    void PlayCribSound() {}
    void SetBabyAngryAnim(bool val);
    void SetBabyClappingAnim(bool val);
    void SetCollidersForTutorials(bool val);
    void SetupNoteBookDialog();

    // ---- hand models of the toys, TV remote, music player and pram (toys) ---------------------------
    void VisitToyFields(wm::FieldVisitor& v);  // this group's scene references
    // The object reset's part: these hand models hidden, the TV's programme stopped.
    void ResetToyHands();
    wm::Ref<wm::GameObject> currentHandItem;  // the hand model of a toy carried as the room object
    wm::Ref<wm::Transform> itempreParent;     // where a carried toy returns when dropped
    wm::Ref<wm::Transform> HandDropableObjectParent;  // the hand's holder of a carried toy
    wm::Ref<wm::GameObject> remote_tv_hand, music_phone_hand, pram_hand;

private:
    // The house's hooks on the shared level machine, in the sources that name them:
    void OnChatEnd();                  // (start)
    void OnLevelSetUpStart();          // (flow)
    void OnObjectsReset(int level_no); // (flow)
    void OnLevelDone();                // (flow)
    bool KeepsMessageCanvas() const;   // (failure) the homework notebook stays up over its level
    bool CountdownWaits() const;       // (failure) the control tutorial holds the first countdown
    void FreezeActors(bool frozen);    // (failure) the kid
    void OnPausing();                  // (failure)
    void OnResuming();                 // (failure)
    void OnRetrying();                 // (failure)
    // (start)
    void ApplySoundSetting();
    // (flow)
    void ShowIntro(int level_no);
    // The use button's icon for a hit on `hit`, by the first matching rule.
    int UseIcon(const wm::GameObject& hit) const;
    void OnBonusBoxClaimed();
    // (wash) The kitchen sink's wash runs while the hands play it.
    bool SinkWashPlays() const;
    void StartSinkWash();
    void EndSinkWash();
    // A basin: its pose, its water and that water's sound.
    void StartHandWash(const std::function<void()>& pose, wm::ParticleSystem* water, void (SoundsManager::*sound)());
    void OnHandsWashed();  // where the level goes once the hands are clean
    void TurnTowards(glm::vec3 point, float seconds);  // the view eased to face the point
    // The view's yaw and pitch eased to the given angles by the shortest turn.
    wm::Coroutine TurnTo(float yaw, float pitch, float seconds);
    bool tapRunning_ = false;  // the tap's water runs for a wash
    // (guidance)
    void HandBool(const char* parameter, bool on, int preset);
    wm::Coroutine MoveLater(wm::Ref<wm::GameObject> obj, wm::Ref<wm::GameObject> newParent, bool local, bool applyRM,
                            glm::vec3 pos, glm::vec3 rot, glm::vec3 scale, float time);
    // (setup) The set-ups of types 0 to 9 and their shared groups.
    void SetupPacifier();
    void SetupDiaperChange();
    void SetupFindToy();
    void SetupFeeder();
    void SetupBreakfast();
    void SetupSchoolBag();
    void SetupFood();
    void SetupDiaperPowder();
    void SetupMusic();
    void SetupMotherPoop();
    void SetupCrawlingToys();  // type 26: the baby crawls about until it gets the toy it wants
    void CrawlBabyOffTheCradle();
    void GrowWantedToy(const wm::Ref<wm::GameObject>& toy);
    void ShowWantedToyTexts(int levelType);
    void FaceFree();    // the diaper not usable, the face usable
    void DiaperWorn();
    // (setup) Types 10 to 19 and their shared groups.
    void SetupWatchTV();
    void SetupKidBagAndClothes();
    void SetupChickenOven();
    void SetupDiaperAndBath();
    void SetupPowderAndClothes();
    void SetupPram();
    void SetupCoffee();
    void SetupFire();
    void SetupCerilac();
    void SetupFeedCerilac();
    void DiaperOff();
    void BabyUndressed();
    void DressTexture(const wm::Ref<wm::GameObject>& dress) const;
    void PlaceKidLater(int k);
    // (setup) Types 20 to 25 and the extras of the instruction-list types.
    void SetupWashClothes();
    void SetupBathAndPoop();
    void SetupBabyInMachine();
    void SetupWashPlates();
    void SetupBathAndPee();
    void SetupBedtimeMilk();
    void SetupToothBrushExtras();
    void SetupUnderTableExtras();
    void PointUnderTableStepAtCribDoor(int level_no);
    void CribDoorOpen();
    void SoapDishReady();
    void DressedForBed();
    void MoveBabyLater(const ObjectPosition& pose);
    // (reset) The object reset by area.
    void ResetBaby();
    void ResetKid();
    void ResetKitchen(EnvironmentManager* env);
    void ResetBathroom(EnvironmentManager* env);
    void ResetFlags();
    // (resetprops) The reset's share of the props the chores swap in and out.
    void ResetGuidanceProps();
    void ResetBabyProps();
    void ResetKidProps();
    void ResetKitchenProps();
    void ResetBathroomProps();
    // (chores) One frame of a speed-driven chore; `done` runs once its fill reaches 1.
    void RunChore(bool& running, bool pauses, const std::function<void()>& done);
};

extern template class ChapterFlow<ReferenceManager>;
