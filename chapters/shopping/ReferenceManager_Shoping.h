#pragma once
// The supermarket chapter's controller on the shared level machine (chapters/common/
// ChapterFlow.h): it subscribes as it is enabled, stages each level behind a fade, places the
// player at once, feeds the steps' texts from the supermarket's table and answers the dialog
// hub. The hands' receipt and bill events and the scene relay's moments reach it too.
//   ReferenceManager_Shoping.cpp        fields, method tables, statics, lifetime
//   ReferenceManager_Shoping_flow.cpp   staging frame, start of play, guidance, completion
//   ReferenceManager_Shoping_answers.cpp the callback switch, pause, resume, the network's close
//   ReferenceManager_Shoping_levels.cpp  the levels' props: reset, staging, routines
//   ReferenceManager_Shoping_cars.cpp    the drives to the supermarket and home, the car camera

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "chapters/common/CategoryOjbects.h"
#include "chapters/common/ChapterFlow.h"
#include "chapters/shopping/SoundManager_Shoping.h"
#include "core/DialogUtils.h"
#include "core/Level.h"
#include "core/ObjectPosition.h"
#include "core/RunningChapter.h"
#include "core/VariableConstants.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "player/This_Dialog_Data.h"

namespace wm {
class Collider;
class GameObject;
}  // namespace wm
class SmoothMouseLook;
class KidPickup_Shoping;

class ReferenceManager_Shoping : public ChapterFlow<ReferenceManager_Shoping> {
    WM_COMPONENT(ReferenceManager_Shoping, ChapterFlow<ReferenceManager_Shoping>)
    friend class ChapterBase<ReferenceManager_Shoping>;
    friend class ChapterFlow<ReferenceManager_Shoping>;
    friend class ShopingAnimEvents;

public:
    // The chapter's data for the shared level machine.
    using SoundSingleton = SoundManager_Shoping;
    static constexpr Chapter kRunningChapter = Chapter::Shopping;
    static constexpr int kChapterNumber = 2;  // unlocks CHAPTERS[2], the hospital
    static constexpr const char* kChapterName = "shopping";
    static constexpr const char* kCompletedLevelKey = VariableConstants::COMPLETED_LEVEL_SHOPING;
    static constexpr float kPrepareDelay = 1.2f;  // from the level-complete screen to the next level's set-up
    static constexpr float kAdvanceDelay = 0.2f;  // from Next to the advance
    static constexpr float kCarArrival = 3.0f;    // from the car's stop to the drive's step
    // What the scene must hold, read at load: the levels, start poses, map points (32 and 33
    // on the drives), car poses, glow targets and TV models the code indexes.
    static constexpr int kLevels = 10;
    static constexpr size_t kStartPoses = 11, kMapPoints = 34, kCarPoses = 4, kGlows = 5, kTvModels = 3;
    static constexpr float kErrorVolume = 0.9f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // ---- class-level values, shared by every instance ----------------------------------------
    static inline int currentLevel = 0;        // the running level, a LEVEL_MARKET_* value
    static inline int previous_glow_id = -1;   // the glow the next one replaces
    static void ResetStatics();

    // ---- level bookkeeping -----------------------------------------------------------------
    int MaxCompletedLevel = 0;  // one above the highest level completed; the level buttons read it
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
    float progress = 0;

    // ---- the hub's dialogs, as the level machine reads them (taken from the hub at start) -----
    wm::Ref<wm::GameObject> MsgCanvas, MsgCompleteDialog, timesUpDialog, gameOverPanel, unlock_level_dialog,
        rewardDialog, retryDialog, loadingDialog, networkDialog, network_home_dialog, rateDialog, PauseMenu, btn_skip;

    // ---- player and HUD ------------------------------------------------------------------------
    wm::Ref<wm::GameObject> fpsPlayer, fpsCamera, CFCanvas, hintButton, footSteps, mapObject, miniMap, coins_manager,
        canvas_progress, canvas_dialog;
    std::vector<glm::vec3> fps_start_positions;
    std::vector<float> fps_start_rotations;
    wm::Ref<wm::Text> currentTaskMsg, game_finsh_d_msg_text;
    std::vector<wm::Ref<wm::GameObject>> highlightedObjects;
    wm::Ref<wm::GameObject> mom_kidsroom_collider1, mom_kidsroom_collider2;  // the kids' room's chat triggers
    wm::Ref<wm::GameObject> baby, active_kid;
    bool has_hand_item = false;
    wm::Ref<wm::GameObject> hand_item;

    // ---- the levels' props (levels) -------------------------------------------------------------
    wm::Ref<wm::GameObject> hands, granny_ai_obj, babyBlanket, handBlanket, roomBlanket, baby2, purse_room, purse_hand,
        credit_card_hand, market_items_object, cart_hand, megic_ring_market, credit_card_soping,
        credit_card_soping_man_hand, market_cashier;
    std::vector<wm::Ref<wm::GameObject>> houseReletadObjects, marketRelatedObjects, market_items_in_cart,
        shoping_point_rings;
    // the bags and toys brought home
    wm::Ref<wm::GameObject> shoping_bags_in_car_2, paper_bag_hand_l, paper_bag_hand_r, paper_bag_kitchen, paper_bag_baby,
        ring_table_k, ring_table_b, ring_table_kid, baby_toy_in_bag, toy_hand, toy_baby_hand, color_box_hand,
        color_box_kid_table, color_box_in_bag;
    // the TV hung at home: one model of three in each place, by the choice saved at the desk
    wm::Ref<wm::GameObject> tv_on_wall, tv_hands, tv_garage, tv_remote_hand, hands_body;
    // the counters' hand-overs and what Jack is given
    wm::Ref<wm::GameObject> icecream_shop, icecream_shop_hand, icecream_hand, icecream_kid_hand, book_market,
        bookkeeper_hand_book, book_hand, book_kid_hand, mom_book_store_trigger, rubic_cube_hand, key_hand;
    // the information desk: the clerk, her two triggers and the TV sets on sale
    wm::Ref<wm::GameObject> information_desker, information_desk_enter_1, information_desk_enter_2, tv_market;
    // the family car: the driven one, the one parked at the supermarket (its boot opens), the one
    // parked at home; the car's poses, its following camera and the screen's fade
    wm::Ref<wm::GameObject> car1, car2, car3, car_camera, screan_fader, canvas_screen_fader, canvas_cf;
    std::vector<ObjectPosition> carPositions;
    wm::Ref<wm::GameObject> shoping_bags_in_car;
    bool is_car_driving = false;  // a drive under way: the boot and the car both start the one home
    bool is_kid_walking = false;         // Jack (or the clerk) is on the way
    bool isPlayerReachedAtHome = false;  // the drive home has ended
    // the chat box of the in-level chats
    wm::Ref<wm::GameObject> dialog_chatings, Next_Dialog_Button, Dialog_System_Manager_;
    wm::Ref<wm::Text> Dialog_Text;
    int item_counter_pickup = 0;
    std::vector<CategoryOjbects> store_models;         // the rooms' looks, by store category
    std::vector<CategoryOjbects> mother_store_models;  // the mother's pieces; the first of each is jewellery

    // ---- lifetime ------------------------------------------------------------------------------
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void SetupEnvironment();
    // A scene short of what the levels index or name stops here, naming the gap.
    void CheckScene() const;
    void SetupChating();
    // A timed bar filled: the controls come back and the step is done.
    void OnProgressDone();

    // ---- one level (flow) ------------------------------------------------------------------------
    void ResetAllObjects();
    void SetupLevel(int level);
    void HideLevelObjects(int id);
    void ShowIntro(int) {}
    // The player stands at the level's start pose at once.
    void setPosition();
    void OnMsgPositiveBtnClick();
    void OnLevelStart();
    void OnPositiveButton();
    void StartCD();
    void SetMapPoint(int id);
    void SetMapPoint();
    void activatePath(int id);
    void EnableGlow(int id, bool force);
    void DisableGlow(int id);
    void OnLevelComplete();
    void HideAllDialogs();
    void ShowGameFinishParticles(bool is_for_level_complete, bool is_main_camera_off, bool unused = false);
    void HideGameFinishParticles(bool keep_ad, bool is_main_camera_off, bool unused = false);
    void HideCFCanvas();
    void ShowCFCanvas();
    void OnMessegeDone();
    // A step the usable objects and triggers report, kept in the trail.
    void OnInstructionComplete();

    // ---- the hands' and the relay's moments ------------------------------------------------------
    void OnAtmRecipt();
    void OnAtmReciptLeft();
    void OnBillFinished();
    void OnFadingEnd();
    void OnCarMoveFinish();
    // What the plan's chat lines ask: the baby at home cries, the kid says hi.
    void SetBabyCry();
    void PlayKidHi();

    // ---- the levels' staging and routines (levels) ------------------------------------------------
    void StageLevel(int level);
    void StageKeyAndCar();
    void StageBagsHome();
    void StageTvOnWall();
    void StageTvDesk();
    // The mother's rings and bracelets (the first piece of each store category) on or off.
    void SetHandsJewlary(bool shown);
    // How far the use-ray reaches.
    void SetUseReach(float reach);
    // The sleeping baby takes the awake one's place.
    void SetBabySleepAnim(bool sleeping);
    // The cashier takes the card from the counter.
    void PlayCardPickupAnim();
    void HideShopingCreditCard();
    // The goods' own mini-map icons go.
    void HideMapPoints();
    // Shows or hides the mini-map icon an object carries.
    static void ShowMarker(wm::GameObject* o, bool shown);

    // ---- the drives (cars) ------------------------------------------------------------------------
    void Start_Car_Home_to_Shop_Anim();
    void Start_Car_Shop_to_Home_Anim();
    void PlayCarAnim_H_To_S();
    void PlayCarAnim_S_To_H();
    void TurnOnCarCamera();
    void TurnOffCarCamera();
    void SwitchCarCamera(bool on);
    void ShowCarCamera();
    void HideCarCamera();
    // The bags are in: the boot closes, then the drive home starts.
    void CloseCarBackDoor();
    void CloseCarBackDoorAnim();
    void PlayDoorCloseSound();
    void PlayCar();
    void PlayScreenFadingAnim();
    wm::GameObject* MainViewCamera() const;
    // A drive cut short by a retry or the next level gives the view back; the parked cars return.
    void ResetCars();

    // ---- the in-level chats and Jack (chats) ----------------------------------------------------------
    static constexpr int kKidChild = 3;  // the level's Jack under its main object
    static bool IsThePlayer(const wm::Collider* other);
    // The look drops to a counter's seller.
    void LookAtCounter();
    // The chat box with the chat a trigger holds, from its first line.
    void OpenChat(wm::GameObject* trigger);
    void Next_Instruction_Pressed();
    void OnChatDialogComplete();
    void ShowInstructionBar();
    void PlayPutUpAnim();
    KidPickup_Shoping* Kid() const;
    // The running level's own object.
    wm::GameObject* LevelObject() const;
    void StageKid();
    void PlayKidWalkAnim();
    void StartKidWalkAnimToCar();
    void PlayKidSleepAnim();
    // The clerk sets off; her walk runs in her own update.
    void PlayCharactorWalkAnim();
    void StartClerkWalk();
    // The player at a position with the look's yaw and pitch, in degrees.
    void SetPlayerPosition(const glm::vec3& position, float yaw, float pitch);
    // The look control off and the camera turned to the clerk over two seconds.
    void Rotate_to_Position();
    // Jack's voice at Jack.
    void PlayKidSound();
    // A pose in the parent's space: position, Euler angles in degrees, scale.
    static void MoveObjectToOtherPosition(wm::GameObject* o, const glm::vec3& position, const glm::vec3& euler,
                                          const glm::vec3& scale);

    // ---- the callback switch, pause and resume (answers) ---------------------------------------------
    void OnDialogUtilsCallback(DialogUtils::CallbackType type);
    void OnCloseChating();
    void OnSoundClick();
    void PlayTikTokSound();
    void OnLevelResume();
    void OnCloseNetworkDialog();
    void PauseAllSounds();
    // The store's looks on the rooms and on the mother.
    void SetStoreTextures();
    void SetMotherStoreTextures();
    void OnCoinsCollected() { SetStoreTextures(); }
    // The level menu's button chose `current_level_id`.
    void OnLevelSelected();
    // The chapter-finished panel's button: home, opening on the chapters.
    void OnButtonFinishMoreGames();
    void PauseAllAnimations() {}
    void PlayAllAnimations() {}
    void SetProgress() {}

    SmoothMouseLook* Look() const;
    std::vector<std::string> heard;  // the moments and reports that reached it, in order (the inspector's trail)

protected:
    // Hooks of the level machine.
    static void ShowInstruction(int id) { DialogUtils::SetMessage(id); }
    void OnLevelSetUpStart();
    void OnChatEnd();
    // A pause in the level's first second, before the countdown began: the resume leaves it to
    // its own start rather than resuming a count of nothing, which would end the level at once.
    bool CountdownWaits() const { return IsInvoking("StartCD"); }
    void OnLevelDone();
    void OnAdvanceOffline();

private:
    // A character hands an item over: heard from the scene relay only, not from the hands.
    void OnPickingUp();
    // The step text of message `id` in the running level, kept past the level's list.
    void ShowStepText(int id);
    void PlaceAtStartPose();
    template <class T>
    static bool InRange(const std::vector<T>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size());
    }
    static void BindFlowMethods(wm::MethodTable& t);
    static void BindChatMethods(wm::MethodTable& t);
    static void BindCarMethods(wm::MethodTable& t);
    // The car camera on after `camera` seconds, the drive after two.
    void StartDrive(float camera, const char* drive);
    wm::Coroutine TypeTextReal(This_Dialog_Data line);
    wm::CoroutineId typing_ = 0;
    wm::Coroutine TurnToClerk();
    wm::CoroutineId turning_ = 0;
    bool deskTookLook_ = false;  // the look stays off until the next level's reset
    void ResetLevelProps();

    std::vector<int> subscriptions_;
    bool advanceWaitsNetwork_ = false;  // the plan's advance met no network: the dialog's close retries
};

extern template class ChapterFlow<ReferenceManager_Shoping>;
