#pragma once
// The night chapter's level controller, on the chapters' shared machine for the story opening,
// completion, the hand-over and the advance through the plan; its levels are scene objects
// reached by messages by name, its dialogs answer through the night's own hub, it pauses by
// time scale, retries by reloading the scene and wraps past the last plan back to plan 1.

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "chapters/common/ChapterFlow.h"
#include "chapters/night/NC_DialogUtils.h"
#include "chapters/night/SoundManager_Main.h"
#include "engine/ui/Text.h"

class NC_Level;
class NC_ReferenceManager;
struct Instruction;

class NC_LevelManager : public ChapterFlow<NC_LevelManager> {
    WM_COMPONENT(NC_LevelManager, ChapterFlow<NC_LevelManager>)
    friend class ChapterFlow<NC_LevelManager>;
    friend class ChapterBase<NC_LevelManager>;

public:
    using SoundSingleton = SoundManager_Main;
    using CT = NC_DialogUtils::CallbackType;
    using Obj = wm::Ref<wm::GameObject>;
    static constexpr int kChapterNumber = 5;
    static constexpr const char* kChapterName = "night";
    static constexpr const char* kCompletedLevelKey = "completeLevel5";
    static constexpr float kPrepareDelay = 1.2f;
    static constexpr float kAdvanceDelay = 0.4f;
    static constexpr Chapter kRunningChapter = Chapter::Night;
    // The night answers its dialogs through its own hub: the machine binds only its story names.
    static constexpr bool kAnswersOwnDialogs = true;
    // The level menu offers every level number up to this one, whatever has been completed.
    static constexpr int kMenuMaxLevel = 15;
    static constexpr float kSelectRetry = 0.5f;
    // The walker's standing height, on her feet and seated on the bed.
    static constexpr float kStandingHeight = 2.4f, kSeatedHeight = 1.55f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // ---- scene data ---------------------------------------------------------------------------------
    Obj levels;             // the level objects, one child per level
    Obj current_level_obj;  // the level object being played
    Obj level_data;         // carries the scene's LevelManager
    Obj currentSecandaryCamera;
    int maxLevelNo = 16;
    bool isPlayerHandFree = false;
    bool is_current_level_completed = false;
    bool showPauseDialog = true;

    // What the shared machine reads, taken from the reference holder and the hub at start.
    Obj fpsCamera, levelManager, footSteps, hintButton, MsgCanvas, MsgCompleteDialog, network_home_dialog;
    wm::Ref<wm::Text> game_finsh_d_msg_text;
    bool is_network_2_dialog_enabled = false;
    int MaxCompletedLevel = 0;  // the stored completed-level record, apart from the menu's maximum
    static inline bool& isGameOvered = NC_DialogUtils::isGameOvered;

    static inline int currentLevel = 0;
    static inline int previousLevel = 0;
    static inline int current_level_instruction = 0;
    static inline int max_completed_level = kMenuMaxLevel;
    static inline int current_interacted_object_id = 0;
    static inline wm::Ref<wm::GameObject> current_interacted_object;
    static inline wm::Ref<wm::GameObject> currentMiniGameObject;

    // ---- subscriptions -------------------------------------------------------------------------------
    void EnableValues();
    // Subscribes the answer handler, once however often it is asked.
    void RegisterDialogEvent();

    // ---- story and staging ---------------------------------------------------------------------------
    void SetupEnvironMent();
    void SetCameraNear();
    void SetupChating();
    void ShowChating();
    void InitLevel(int LevelNo, bool val);
    void OnLevelStart();
    void CompleteNextOnPositiveButton();
    void OnPositiveButton();
    void ShowChatEndAd();
    void OnLevelComplete();
    void Show_LC_Dialog();
    void OnLevelSelected();
    void OnLevelExit();
    void NextLevel();
    void LoadCurrentScene();

    // ---- level model and steps -----------------------------------------------------------------------
    NC_Level* CurrentLevel() const;
    // The step under the cursor; none between levels.
    Instruction* CurrentStep() const { return Step(current_level_instruction); }
    void SelectLevel(int n);
    void ResetCurrentLevel(int id = 0);
    void SetNextInstruction();
    void OnInstructionComplete(int inst_id);
    void PlayInstructionEnd();
    void InstructionEnd() { OnInstructionComplete(-2); }
    void OnCloseChating();
    void SetNextInvoke();
    void ShowDelayMessage();
    void SetMapPoint(const glm::vec3* position, int val);
    void activatePath(int id);
    void activatePath(const std::vector<int>& ids);
    void EnableGlow(int id, bool val);
    void DisableGlow(int id);
    void setPosition();
    void SetPlayerPosition(const glm::vec3& pos, float rotationx, float rotationy);
    // The relays to the level's script.
    void OnThrowObject();
    void OnAnimationEvent(int event_id);
    void OnTriggerEnterEvent(int event_id);

    // ---- answers, failure and pause ------------------------------------------------------------------
    void OnNC_DialogUtilsCallback(CT type);
    void OnTimesUp() { OnGameOver(); }
    void OnGameOver();
    void OnGameOver2();
    void OnPaused();
    void OnLevelResume();
    void PauseAllAnimations() {}
    void PlayAllAnimations() {}
    void OnNext();
    void OnRetry();
    void OpenApp();
    void OnLevelUnlocking();
    void SkipDeclined();
    void OnAdFailed();
    void OnCloseMoreTime();
    void OnCloseNetworkDialog();
    void OnClosingRatingDialog();
    // The HUD's hint button: the level waits while the hint offer is up.
    void OnHintClick();
    void ShowAdOrRate();
    void OnSoundClick();
    void PlayTikTokSound();
    void OncurrencyPoped();
    void HideLoadingsDialog();
    // Asked for by a story chat; the night's baby keeps its own crying.
    void SetBabyCry() {}
    // Asked for by a story chat: the kid in play waves.
    void PlayKidHi();

    // ---- support -------------------------------------------------------------------------------------
    void ShowGameFinishParticles();
    void ShowGameFinishParticles(bool is_for_level_complete, bool is_main_camera_off);
    void HideGameFinishParticles(bool val, bool is_main_camera_off);
    void SwitchCamerWithFPSCamera(wm::GameObject* camera, bool is_turn_on);
    void ShowChatD(wm::GameObject* obj);
    void OnChatDialogComplete();
    void onItemHit(wm::Collider* collider);
    void Rotate_to_Position(wm::GameObject* obj, wm::GameObject* rotObj);
    void PickUpItem();
    void ThrowItem();
    void ThrowObjeCompleteEvent(int id);
    void SetHandsTexture(float value);
    void SetHandsDTexture(bool val);
    void EnableIKAnim();
    void DisableIKAnim();
    void EnableBabyIKAnim();
    void DisableBabyIKAnim();
    void SetFPSPlayerSitAnim(bool val, float interval);
    void OnWashingItem(int id, std::function<void(float)> OnProgressUpdate, std::function<void()> OnComplete);
    void PlayPickupAnimation(bool bVal);
    void PlayPlateSoapAnimation(bool v);
    void StartProgress(int val, float duration, std::function<void()> OnStart,
                       std::function<void(float)> OnProgressUpdate, std::function<void()> OnComplete);
    void ShowBabyClothes(bool val);
    // The store's choices on the scene's models; names resolve only among the shipped textures.
    void SetStoreTextures();
    void SetMotherStoreTextures();
    void OnCoinsCollected() { SetStoreTextures(); }

    static void Reset();

private:
    // Hooks of the shared machine.
    void ShowGameFinishParticles(bool forLevelComplete, bool mainCameraOff, bool) {
        ShowGameFinishParticles(forLevelComplete, mainCameraOff);
    }
    void HideGameFinishParticles(bool val, bool mainCameraOff, bool) { HideGameFinishParticles(val, mainCameraOff); }
    void OnLevelDone();
    void OnChatEnd();
    void OnLeavingLevel();
    void OnPlanPassed();
    void OnAdvanceOffline();
    void OnMsgPositiveBtnClick();

    void TakeSharedReferences();
    void StartTimer();
    void ResumeTimer();
    Instruction* Step(int index) const;
    int StepCount() const;
    void Send(const char* message, const wm::Arg& arg = {});
    void PauseSounds();
    void PlaySounds();
    void StopSounds();
    void RewardedSkipDone();

    int answerSubscription_ = 0;
    int clickSubscription_ = 0;
    bool advanceOwed_ = false;  // the advance after a level waits for the network
};
