#pragma once
// The hospital chapter's controller: plays the plan's chat, stages each of the ten levels,
// feeds the instructions, completes the level and moves the story plan on. The level machine
// it shares with the other chapters (chapters/common/ChapterFlow.h) runs the opening, the
// steps, completion, the advance, the time-out, the offers and pause; the dialog hub's answers
// reach it as one callback switch. Its own operations are split over sources by concern:
//   ReferenceManager_Hospital.cpp          fields, method tables, statics, the scene check
//   ReferenceManager_Hospital_start.cpp    enable/start, subscriptions, teardown, the play screen
//   ReferenceManager_Hospital_flow.cpp     staging frame, start of play, steps' text, use icon, completion
//   ReferenceManager_Hospital_levels.cpp   the staging of each level, the object reset
//   ReferenceManager_Hospital_chats.cpp    scripted chats and the animation-event handlers
//   ReferenceManager_Hospital_cars.cpp     car drives, camera hand-overs, view turns, the kid's walk
//   ReferenceManager_Hospital_hands.cpp    the hands' and the doctor's moves the usable objects ask for
//   ReferenceManager_Hospital_failure.cpp  the callback switch, pause, time-up, ads, network
//   ReferenceManager_Hospital_store.cpp    store looks over a level, the level menu

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "chapters/common/ChapterFlow.h"
#include "chapters/hospital/SoundManager_Hospital.h"
#include "core/DialogUtils.h"
#include "core/Level.h"
#include "core/ObjectPosition.h"
#include "core/ProgressUtils.h"
#include "core/RunningChapter.h"
#include "core/VariableConstants.h"
#include "engine/core/Ref.h"
#include "chapters/common/CategoryOjbects.h"
#include "engine/ui/Text.h"

namespace wm {
class Animator;
class Collider;
class GameObject;
}  // namespace wm
class SmoothMouseLook;
class HospitalWalker;

class ReferenceManager_Hospital : public ChapterFlow<ReferenceManager_Hospital> {
    WM_COMPONENT(ReferenceManager_Hospital, ChapterFlow<ReferenceManager_Hospital>)
    friend class ChapterBase<ReferenceManager_Hospital>;
    friend class ChapterFlow<ReferenceManager_Hospital>;

public:
    // The chapter's data for the shared level machine.
    using SoundSingleton = SoundManager_Hospital;
    static constexpr Chapter kRunningChapter = Chapter::Hospital;
    static constexpr int kChapterNumber = 3;
    static constexpr const char* kChapterName = "hospital";
    static constexpr const char* kCompletedLevelKey = VariableConstants::COMPLETED_LEVEL_HOSPITAL;
    static constexpr float kPrepareDelay = 1.3f;   // from the level-complete screen to the next level's set-up
    static constexpr float kAdvanceDelay = 0.2f;   // from Next to the advance
    static constexpr float kPositionDelay = 0.3f;  // from the staging to the player's start pose
    static constexpr int kInterstitialEvery = 2;   // failures counted between game-over interstitials
    static constexpr float kCarArrival = 2.0f;     // from the car's stop to the drive's step

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // ---- statics, read by the level buttons and the room triggers -------------------------
    static inline int currentLevel = 0;       // the running level, 0 to 9
    static inline int MaxCompletedLevel = 0;  // one above the highest level id completed
    static inline bool is_stop_rotation = false;
    static void ResetStatics();

    // ---- level bookkeeping -----------------------------------------------------------------
    wm::Ref<wm::GameObject> levelManager;
    Level* current_level_obj = nullptr;
    int previousLevel = -1;
    int maxLevelNo = 5;  // the scene gives 10
    bool isRetrying = false;

    // ---- run-time flags ----------------------------------------------------------------------
    bool isPaused = false, isGameOvered = false, is_current_level_completed = false, wasError = false,
         chating_done = false, isGettingMoreTime = false, is_ad_giving_reward = false, is_getting_hint = false,
         isTryingToLoadAd = false, showPauseDialog = true, is_network_2_dialog_enabled = false;
    int gameOverCounter = 0, moreTimeCounter = 0, hasRated = 0;
    bool has_hand_item = false, is_start_baby_cry = false, has_injected = false, is_showing_other_chat_d = false,
         is_carry_cot_in_car = false, is_kid_walking = false, has_to_change_kid_direction = false,
         reset_kid_direction = false, is_baby_on_wm = false, is_baby_on_bed = false, is_kid_reached_to_car = false;
    bool is_car_driving = false;  // a drive under way: the boot and the car door both start the one home
    glm::quat kid_current_direction{1, 0, 0, 0};  // the kid's turn the room triggers give back
    wm::Ref<wm::GameObject> hand_item;
    float progress = 0;

    // ---- the hub's dialogs, as the level machine reads them (taken from the hub at start) -----
    wm::Ref<wm::GameObject> MsgCanvas, MsgCompleteDialog, timesUpDialog, gameOverPanel, unlock_level_dialog,
        rewardDialog, retryDialog, loadingDialog, networkDialog, network_home_dialog, rateDialog, PauseMenu, btn_skip;

    // ---- player, cameras and HUD --------------------------------------------------------------
    wm::Ref<wm::GameObject> fpsPlayer, fpsCamera, weaponCamera, hands, car_camera, doctor_room_camera,
        particlesCamera;
    std::vector<glm::vec3> fps_start_positions;
    std::vector<float> fps_start_rotations;
    wm::Ref<wm::GameObject> canvas_cf, canvas_mini_map, canvas_progress, canvas_dialog, canvas_particles, canvas_fps,
        CFCanvas, msg_box, btnUse, hintButton, footSteps, mapObject, miniMap, screan_fader, canvas_screen_fader,
        coins_manager;
    std::vector<std::string> images;  // the use button's icons
    wm::Ref<wm::Text> currentTaskMsg, game_finsh_d_msg_text;

    // ---- guidance ------------------------------------------------------------------------------
    std::vector<wm::Ref<wm::GameObject>> highlightedObjects;
    int previous_glow_id = -1, previousLevelPathId = -1;
    std::vector<int> previousLevelPathIds = std::vector<int>(5, -1);

    // ---- actors, props and the two object sets (levels) ------------------------------------------
    wm::Ref<wm::GameObject> baby, baby2, active_kid, doctor, nurse, receptionist, granny_ai_obj, car1, car2, car3,
        garage_gate, house_exterior;
    wm::Ref<wm::GameObject> baby_hand, baby_hand_left, doctor_chair;
    wm::Ref<wm::GameObject> baby_in_carry_cot, baby_in_carry_cot_hospital, baby_in_weight_machin, baby_on_bed,
        baby_on_bed2;
    wm::Ref<wm::GameObject> carry_cot_hand, carry_cot_dr, carry_cot_hospital, carry_cot_in_car,
        carry_cot_in_car_hospital;
    wm::Ref<wm::GameObject> toy_hand, toy_doctor_room, toy_dr_hand, toy_baby_hand, toy_baby_hand_dr_room,
        toy_baby_in_carry_cot;
    wm::Ref<wm::GameObject> flash_room, flash_dr_hand, flash_light, stethoscop_dr_hand, stethoscop_dr_neck,
        stetho_hand_obj, stetho_hand_obj_2, injection_dr_hand, injection_room, injection_dr_hand_left, cotton_room,
        cotton_dr_hand, cotton_dr_hand_left, pencil_dr_hand, drops_dr_hand, drops_dr_room, door_dctr_room;
    wm::Ref<wm::GameObject> drop_hand, drop_room, drops_in_car, drop_in_cot_dr, drop_in_cot_hospital,
        drop_in_cot_hand, recipt_hand, recipt_hospital, recipt_nurse_hand, recipt_nurse_room,
        recipt_receptionist_hand, kid_drop, kid_drop_nurs_hand, drop_particles, kid_drop_particles;
    wm::Ref<wm::GameObject> keys_hand, file_hand, mom_kidsroom_collider1, mom_kidsroom_collider2;
    wm::Ref<wm::GameObject> ik_object;  // the hand rig that turns the baby
    std::vector<ObjectPosition> carPositions, cot_positons;
    std::vector<wm::Ref<wm::GameObject>> houseReletadObjects, marketRelatedObjects;

    // ---- chats ---------------------------------------------------------------------------------
    wm::Ref<wm::GameObject> baby_weight_chat_d_trigger, baby_checkup_chat_d_trigger, baby_checkup_chat_d_trigger_2,
        baby_injection_chat_d_trigger, baby_medicine_chat_d_trigger, kid_checkup_trigger, dialog_chatings,
        Next_Dialog_Button;
    wm::Ref<wm::Text> Dialog_Text;
    wm::Ref<wm::GameObject> Dialog_System_Manager_;  // the chat of the running scripted chat

    // ---- lifetime and the play screen (start) -------------------------------------------------
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void EnableValues();
    void SetupEnvironment();
    void SetupChating();
    void ShowGameFinishParticles(bool is_for_level_complete, bool is_main_camera_off, bool unused = false);
    void HideGameFinishParticles(bool keep_ad, bool is_main_camera_off, bool unused = false);
    void ShowGameFinish();
    void HideCFCanvas();
    void ShowCFCanvas();

    // ---- one level (flow) ------------------------------------------------------------------------
    void SetupLevel(int level);
    void ShowIntro(int level);
    // The player goes to the level's start pose a moment after the staging.
    void setPosition();
    void PlaceAtStartPose();
    void OnMsgPositiveBtnClick();
    void OnLevelStart();
    void CompleteNextOnPositiveButton();
    void OnPositiveButton();
    void StartCD();
    void ShowChatEndAd();
    void ShowRating();
    void SetupRandetails();
    void SetMapPoint(int id);
    void SetMapPoint(glm::vec3 position);
    void SetMapPoint();
    void activatePath(int id);
    void EnableGlow(int id, bool force);
    void DisableGlow(int id);
    void onItemHit(wm::Collider* collider);
    // The use button's icon for an object of that name under that parent.
    int UseIcon(const std::string& name, const std::string& parent) const;
    void Set_Hand_Item(wm::GameObject* item);
    wm::GameObject* Gethand_item() const { return hand_item.get(); }
    void OnLevelComplete();
    void Show_LC_Dialog();
    void ShowAdOrRate();
    void HideAllDialogs();
    // The hub's "Done": the instruction text at completion.
    void OnMessegeDone();

    // ---- staging and reset (levels) ------------------------------------------------------------------
    void ResetAllObjects();
    void HideLevelObjects(int id);
    void SetPlayerHouseInOutPosition(bool at_home);
    void PlaceKid(int child);

    // ---- chats and animation events (chats) -----------------------------------------------------------
    void StartChatD(wm::GameObject* trigger, wm::GameObject* lookTarget, wm::GameObject* turning);
    void ShowChatD(wm::GameObject* trigger);
    void Next_Instruction_Pressed();
    void OnChatDialogComplete();
    void OnHandEvent();
    void OnPickingUp();
    void OnToyGiven();
    void OnToyPickedup();
    void OnInjectionStart();
    void OnInjectionEnd();
    void OnCheckupEnd();
    void OnGivingDrops();
    void OnGivingDropsEnd();
    void OnReciptEnd();
    void OnKidSit();
    void OnSlipPicked();
    void OnSlipPutted();
    void OnDrToyPick();
    void OnDrToyPut();
    void OnBabyRotateDown();
    void OnBabyRotateUp();
    void OnrotationEnd();
    void OnStethoFinsih();
    void OnStethoStart();
    void OnStanded();
    void OnTorchPicked();
    void OnEyeChecked();
    void OnBabyDownStart();
    void OnLayDown();
    void RotateBaby(bool up);
    // What the plan's chat lines ask: the baby at home cries, the kid says hi.
    void SetBabyCry();
    void PlayKidHi();
    std::vector<std::string> heard;  // the events and calls that reached it, in order (the inspector's trail)

    // ---- cars, cameras, turns and walks (cars) ------------------------------------------------------
    void CloseCarBackDoor();
    void CloseBackDoorNow();
    void PlayCarDoorSound();
    void PlayCar();
    void Start_Car_Shop_to_Home_Anim();
    void StartDrive();
    void TurnOnCarCamera();
    void PlayCarDrive();
    void OnCarMoveFinish();
    void TurnOffCarCamera();
    void ShowCarCamera();
    void HideCarCamera();
    void OnFadingEnd();
    void SwitchCamerWithFPSCamera(wm::GameObject* camera, bool on);
    void Rotate_to_Position(wm::GameObject* target, wm::GameObject* turning);
    void StartKidWalkAnimToCar(bool follow);
    void PlayKidWalkAnim();
    void ChangeKidDirection(int v);
    void SetPlayerPosition(float x, float y, float z, float yaw, float pitch);
    void ChangePlayerPosition(glm::vec3 position, glm::vec3 viewEuler, glm::vec3 handsEuler);

    // ---- the hands' and the doctor's moves (hands) ------------------------------------------------
    // A step the usable objects, walkers and triggers report, kept in the trail.
    void OnInstructionComplete();
    void PlayPickupAnimation(bool val);
    void SetDoctorIK(bool val);
    void PlayIKBabyPickAnim();
    void PlayIKBabyDownAnim();
    void DisableIKAnim();
    void SetFPSPlayerSitAnim(bool val);
    void StartDropAnim();
    void PlayDoctorWalkAnim();
    void StartNurseWalkAnim();
    void PlayInjectionAnim();
    // Lying face down: the step ends, the view goes to the room camera and the injection plays.
    void StartInjeciton();
    // After the weight chat: the mother beside the cot, facing the baby.
    void RotateTowardsBaby();

    // ---- the callback switch, pause, time-up and ads (failure) -------------------------------------
    void OnDialogUtilsCallback(DialogUtils::CallbackType type);
    void OnSoundClick();
    void PlayTikTokSound();
    void OnProgressResponse(ProgressUtils::Progress_Status status);
    void OncurrencyPoped();
    void OnPaused();
    void OnLevelResume();
    void OnCloseNetworkDialog();
    void OnCloseMoreTime();
    void OnRatingStart();
    void OnGiveMoreTime();
    void PauseAllSounds();
    void PauseAllAnimations();
    void PlayAllAnimations();
    void SetProgress() {}

    // ---- store looks and the level menu (store) -------------------------------------------------------
    std::vector<CategoryOjbects> store_models;  // wall and floor looks, by store category
    void SetStoreTextures();
    void OnCoinsCollected() { SetStoreTextures(); }
    void OnLevelSelected();

    SmoothMouseLook* Look() const;
    wm::GameObject* MainViewCamera() const;

protected:
    // Hooks of the level machine.
    static void ShowInstruction(int id) { DialogUtils::SetMessage(id); }
    static bool PlaysHere(int entry);
    static int SceneOf(int entry);
    static bool SavesStepBack(int entry) { return entry >= 100; }
    void OnLevelSetUpStart();
    void OnObjectsReset(int level);
    void OnLevelDone();
    void OnStoryLevelMissing();
    void OnAdvanceOffline();

private:
    // The operations above as the controller runs them itself, outside the trail.
    void CoverControls();
    void SwitchCamera(wm::GameObject* camera, bool on);
    void StartChat(wm::GameObject* trigger, wm::GameObject* lookTarget, wm::GameObject* turning);
    void OpenChat(wm::GameObject* trigger);
    void NextChatLine();
    void TurnTo(wm::GameObject* target, wm::GameObject* turning);
    void WalkKid(bool follow);
    void StartWalk(HospitalWalker& walker, const wm::Ref<wm::Transform>& to);
    void PlacePlayer(float x, float y, float z, float yaw, float pitch);
    template <class T>
    static bool InRange(const std::vector<T>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size());
    }
    static void BindStartMethods(wm::MethodTable& t);
    static void BindLevelMethods(wm::MethodTable& t);
    static void BindChatMethods(wm::MethodTable& t);
    static void BindCarMethods(wm::MethodTable& t);
    static void BindFailureMethods(wm::MethodTable& t);
    // The scene's level data against what the levels need; a gap stops the load.
    void CheckScene() const;
    void StageLevel(int level);
    // The doctor sits at the desk (the walker puts him at his pose).
    void SeatDoctor();
    wm::Animator* AnimatorOf(const wm::Ref<wm::GameObject>& object) const;
    void SetAnimatorBool(const wm::Ref<wm::GameObject>& object, const char* name, bool value) const;
    void SetAnimatorTrigger(const wm::Ref<wm::GameObject>& object, const char* name) const;

    std::vector<int> subscriptions_;
    int hitSubscription_ = 0;
    int currencySubscription_ = 0;
    bool advanceWaitsNetwork_ = false;  // Next met no network: the dialog's close advances
};

extern template class ChapterFlow<ReferenceManager_Hospital>;
