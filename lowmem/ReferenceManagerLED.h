#pragma once
// The low-memory house controller: the cycle of levels saved under "currentlevelled", each
// level's text and countdown, completion into its own "Level Completed" dialog with an
// interstitial, and Next to the following level of the cycle (ReferenceManagerLED_flow.cpp).
// The six level types stage the scene and run their timed chores (ReferenceManagerLED_levels.cpp,
// ReferenceManagerLED_chores.cpp); the guidance calls record what reached them. Time-up, the
// helps an interstitial pays for and pause are ReferenceManagerLED_failure.cpp.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "chapters/common/ChapterBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace wm {
class Animator;
class Collider;
class Image;
class Slider;
class GameObject;
class Transform;
}  // namespace wm

class SmoothMouseLook;

namespace led {

class ReferenceManagerLED : public ChapterBase<ReferenceManagerLED> {
    WM_COMPONENT_NAMED(ReferenceManagerLED, ChapterBase<ReferenceManagerLED>, "ReferenceManagerLED")
public:
    static constexpr Chapter kRunningChapter = Chapter::LowMemoryHouse;
    static void BindMethods(wm::MethodTable& t);
    static void BindFlowMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void VisitFlow(wm::FieldVisitor& v);
    void OnThrowObject();
    void OnBartending();
    void OnPickingUp();
    void OnEFFinishEvent();
    // Its control tutorial's next step (the scene's TutorialManagerLED); recorded.
    void PlayTutorial();
    // ---- guidance (ReferenceManagerLED_guidance.cpp) ----------------------------------------
    void VisitGuidance(wm::FieldVisitor& v);
    // Lights glow slot `id`, putting out the last one; a hint (`val` false) only on the first
    // four levels of the cycle.
    void EnableGlow(int id, bool val);
    void DisableGlow(int id);
    // The glow lit last goes out (the level's reset, a new glow).
    void PutOutGlow();
    // Shows footstep path `id` in place of the last one shown.
    void activatePath(int id);
    // The mini-map marker at map point `val` of the scene's level manager.
    void SetMapPoint(int val);
    std::vector<wm::Ref<wm::GameObject>> highlightedObjects, levelPaths;
    wm::Ref<wm::GameObject> miniMap, mapObject;
    int previous_glow_id = -1, previousLevelPathId = -1;
    // The use-ray rests on a usable object: the use button shows with that object's icon.
    void onItemHit(wm::Collider* collider);
    // The index into `images` of the icon for using `hit`.
    int UseIcon(const wm::GameObject& hit) const;
    // The first aim at the pacifier under the control tutorial: its use step, in front of the
    // shelf; true when it took the hit.
    bool TutorialAim(const wm::GameObject& hit);
    // The player in front of the pacifier's shelf; on the cycle's first level, looking at it.
    void SetPlayerPosition();
    glm::vec3 shelfPosition{0};
    glm::vec2 shelfView{0};  // yaw, pitch
    wm::Ref<wm::GameObject> btnUse;
    std::vector<std::string> images;                // the use button's icons
    wm::Ref<wm::Image> touchButtonSpriteAnimator;  // the picture on btnUse
    // ---- the tap (ReferenceManagerLED_wash.cpp) ---------------------------------------------
    // The tap's use: the water runs onto the held item at the sink's pose; once it is washed,
    // the water stops and the player goes back. Refused (the error clip) with nothing to wash.
    void OnbtnClicked();
    void changePosAndRot();
    void moveToPreTransform();
    void ErrorSound();
    // The wash bar: shown from 0 filling at `speed` per second as SetProgress runs.
    void ShowProgressBar(float speed);
    void HideProgressBar();
    wm::Ref<wm::GameObject> ProgressPanel;
    wm::Ref<wm::Slider> progressbar;
    wm::Ref<wm::Text> progressText;
    float progressSpeed = kWashSpeed;  // a wash the tap did not start fills at its rate
    bool tapRunning = false;  // the tap's water runs for the held item
    glm::vec3 prevFpsPosition{0}, prevFpsScale{1};
    // The view's turn; recorded.
    void Rotate_to_Position(wm::GameObject* obj, wm::GameObject* rotObj);
    // The wash of a held item fills at the wash button's rate; the other chores run their bars.
    void Update() override {
        ProgressUpdate();
        ChoreUpdate();
        RewardUpdate();
    }
    void SetProgress();
    // The fires: the extinguisher's pick-up and the spray of fire `current_plate_id`;
    // recorded. The marker at a world point.
    void PlayFEPickAnimation(bool val) { heard.emplace_back(std::string("PlayFEPickAnimation ") + (val ? "on" : "off")); }
    void PlayFireExtinguisher();
    void SetMapPoint(glm::vec3 position);
    SmoothMouseLook* Look() const;
    void SetBabyItem(wm::GameObject* obj);

    // ---- the level cycle (ReferenceManagerLED_flow.cpp) ------------------------------------
    static constexpr const char* kCycleKey = "currentlevelled";
    static constexpr const char* kCompletedKey = "completeLevel";
    static constexpr float kCompleteDelay = 3;  // from the last chore to the dialog
    static constexpr int kChapterNumber = 1;      // it stands in for the house
    void OnEnable() override;
    void Start() override;
    // Picks the saved level of the cycle and starts it.
    void ShowChating();
    void InitLevel(int level_no, bool val);
    void ShowCompleteDialog();
    void OnLevelComplete();
    // Next: the following level of the cycle, wrapping after the last.
    void onCompleteNext();
    void onCompleteRetry();
    void onCompleteHome();
    // The saved place in the cycle; outside it, 0 (and 0 saved).
    int SavedCyclePosition() const;
    // The level type of cycle entry `entry`; an entry outside the selectable levels names
    // itself in one error and plays entry 0 of them.
    int LevelTypeOf(int entry) const;

    wm::Ref<wm::GameObject> levelManager;  // carries the scene's LevelManager
    std::vector<int> levelids = {0, 2, 9, 10, 1};
    int maxLevelNo = 25;
    int MaxCompletedLevel = 0;
    bool isGameOvered = false, is_current_level_completed = false;
    wm::Ref<wm::GameObject> MsgCompleteDialog;
    wm::Ref<wm::Text> msgTxt_complete;

    wm::Ref<wm::GameObject> fpsCamera;  // the player's camera; its first child pulses the glow
    std::vector<std::string> heard;  // the hand events that reached it, in order
    int currentLevel = 0;           // the level type being played
    int has_to_show_tutorial = 0;   // 1 once its control tutorial is done
    bool isWashed = false, isPaused = false, isWashing = false;
    float progress = 0;  // of the running wash, 0 to 1
    wm::Ref<wm::GameObject> ringTapWater, baby, fpsPlayer;
    std::vector<wm::Ref<wm::GameObject>> level_1_colliders;
    wm::Ref<wm::Text> currentTaskMsg;  // the instruction line
    bool HasBabyItem = false;
    wm::Ref<wm::GameObject> BabyItem, fire_extinguisher_hand;
    std::vector<wm::Ref<wm::GameObject>> fireObjects;
    int current_plate_id = 0;  // the fire being sprayed

    static constexpr float kWashSpeed = 0.5f;  // per second, the tap's rate for held items

    // ---- time-up, the paid helps and pause (ReferenceManagerLED_failure.cpp) ---------------
    static constexpr float kRewardDelay = 0.2f;       // from the ad layer's signal to the reward
    static constexpr float kRewardDialogDelay = 1;    // the more-time dialog behind a shown ad
    static constexpr float kLoadingDialogTime = 5;
    static void BindFailureMethods(wm::MethodTable& t);
    void VisitFailure(wm::FieldVisitor& v);
    // The countdown ran out: the more-time offer, or the game-over panel once more time was had.
    void OnGameOver();
    void OnGameOver2();
    void OnMoreTimeClickYes();
    void OnMoreTimeClickNo();
    // An interstitial taken as a reward for the help the request flags name; one that is not
    // shown (pacing, no fill, a failed display) answers with OnRewardFailed.
    void ShowRewardedAd();
    void RewardUpdate();
    void RewardArrived();
    void OnRewarded();
    void OnRewardFailed();
    void ShowRewardDialog();
    void OnRewardButtonOK();
    void GiveMoreTime();
    void OnAdLoadToFailed();
    void OnRetryDialogYes();
    void OnRetryDialogNo();
    void HideLoadingsDialog();
    void OnNetworkDialogClosed();
    void OnButtonGameOverSkip();
    void OnButtonUnlockLevelYes();
    void OnButtonUnlockLevelNo();
    void OnHintClick();
    void OpenApp();
    void OnCloseRateDialog();
    void OnButtonPause();
    void OnButtonResume();
    void onButtonExit();
    void HideAllDialogs();
    // The request is over, paid or not: no flag of it is left for the next interstitial.
    void EndRequest();

    int gameOverCounter = 0, moreTimeCounter = 0;
    bool isGettingMoreTime = false, is_getting_hint = false, isTryingToLoadAd = false;
    bool is_ad_giving_reward = false, showPauseDialog = true, rewardPending = false;
    wm::Ref<wm::GameObject> MsgCanvas, timesUpDialog, rewardDialog, retryDialog, loadingDialog, networkDialog;
    wm::Ref<wm::GameObject> gameOverPanel, unlock_level_dialog, rateDialog, PauseMenu, hintButton, footSteps;

    // ---- the level types (ReferenceManagerLED_levels.cpp) ----------------------------------
    void VisitLevels(wm::FieldVisitor& v);
    // Puts back every chore flag and the objects the chores moved, before a level's set-up.
    void ResetAllObjects();
    // Stages the scene for level type `type`; another type gets no set-up.
    void SetupLevel(int type);
    void SetupFindToy();
    // Step text `n` of the running level type in the instruction line, "{0}" the required toy.
    void SetMessage(int n);
    // The refusal of a use that does not fit the chore: the countdown stands still until OK.
    void showErrorMsg();
    void onErrorOk();
    void SetCollidersForTutorials(bool val) { heard.emplace_back(std::string("SetCollidersForTutorials ") + (val ? "on" : "off")); }
    void SetHandsTexture(int id) { heard.emplace_back("SetHandsTexture " + std::to_string(id)); }
    void SetBabyDrinkingMilkAnim(bool val);
    void SetBabyHappyAnim(bool val);
    // The shared pickup clip as a 3-D one-shot at `at`.
    static void PickupSound(const wm::Transform& at);
    // The name of toy `id`, empty outside the table.
    std::string ToyName(int id) const;

    // ---- the timed chores (ReferenceManagerLED_chores.cpp) ---------------------------------
    static constexpr float kHandWashSpeed = 0.4f;   // per second
    static constexpr float kPoopSpeed = 0.2f;       // per second, the bar empties in 5 s
    static constexpr float kFireFadeTime = 2.5f;    // seconds
    static constexpr float kPoopStartFill = 0.9f;
    static void BindChoreMethods(wm::MethodTable& t);
    void StartThrowAnim(wm::Transform* target);
    void ThrowObject();
    void StartWashHandAnim();
    void StartWashHandAnim3() { StartWashHandAnim(); }
    void StartPoopAnim();
    void startFlushSound();
    void StartFlush();
    void PlayMusicAnim();
    void PlayFavSound();
    void OnFavSoundPlayed();
    void OnMusicDone();
    void ChoreUpdate();
    void ShowPoopFill(float fill);
    void HandsWashed();
    void Pooped();
    void FireOut();
    // The crackle of every fire starts or stops with the fires.
    void FireSounds(bool play) const;

    bool isWashable = false, hasBabyDiaper = false, isDiaperCleen = false, isThrownToBasket = false;
    bool isBabyNaked = false, isWashingHand = false, isHandWashed = false, isPowderd = false;
    bool wanaPoop = false, isPooping = false, isPooped = false, isPoopFlushed = false;
    int RequiredToyId = 0, selectedToyId = 0, previousSelectedToyId = -1;
    bool isToy = false, hasToySizeIncreased = false;
    glm::vec3 selectedToyScale{1, 1, 1};
    bool isFavSoundPlayed = false;
    int fireCounter = 0;
    bool is_finishing_fire = false, is_start_baby_cry = false;
    bool isErrorShown = false;
    float poopFill = 0;       // the toilet's bar, 0 to 1
    bool throwPending = false;  // the bin throw waits for its animation event
    float fireFade = 0;         // of the fire being put out, 1 to 0

    wm::Ref<wm::GameObject> ringChoosni, choosniKitchen, choosniHands, choosnCrib, choosniCrib2;
    wm::Ref<wm::GameObject> diapper1, diapper2, diapper3, diapperCrib, diapperHand, diapperCollider, faceCollider;
    wm::Ref<wm::GameObject> dustbin, music_phone, music_phone_hand, fire_extinguisher, poopProgress, poopToilet;
    wm::Ref<wm::GameObject> hose1, errorDialog;
    wm::Ref<wm::Text> poopText, errorText;
    wm::Ref<wm::Animator> drawerAnim;
    std::vector<wm::Ref<wm::GameObject>> roomToys, handToys, babyToys;
};

}  // namespace led
