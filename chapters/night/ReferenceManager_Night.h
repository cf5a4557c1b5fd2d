#pragma once
// The hospital's ten levels played from a level menu instead of the story: a button stages its
// level behind the intro, a completed level asks for a rating at growing intervals (else an
// interstitial) and then offers next, retry and home. It runs the shared level machine
// (chapters/common/ChapterFlow.h) on the hospital's texts and sounds; the hospital's usable
// objects and triggers report to it as they do to the story's controller.
//   ReferenceManager_Night.cpp         fields, method tables, statics, lifetime, the menu
//   ReferenceManager_Night_levels.cpp  staging, start of play, completion, next, retry, exit
//   ReferenceManager_Night_answers.cpp the callback switch, pause, resume, the paid offers

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "chapters/common/ChapterFlow.h"
#include "chapters/hospital/SoundManager_Hospital.h"
#include "core/DialogUtils.h"
#include "core/Level.h"
#include "core/RunningChapter.h"
#include "core/VariableConstants.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace wm {
class GameObject;
}  // namespace wm
class SmoothMouseLook;

class ReferenceManager_Night : public ChapterFlow<ReferenceManager_Night> {
    WM_COMPONENT(ReferenceManager_Night, ChapterFlow<ReferenceManager_Night>)
    friend class ChapterBase<ReferenceManager_Night>;
    friend class ChapterFlow<ReferenceManager_Night>;

public:
    // The chapter's data for the shared level machine: the hospital's, played from the menu.
    using SoundSingleton = SoundManager_Hospital;
    static constexpr Chapter kRunningChapter = Chapter::Hospital;
    static constexpr int kChapterNumber = 3;
    static constexpr const char* kChapterName = "hospital menu";
    static constexpr const char* kCompletedLevelKey = VariableConstants::COMPLETED_LEVEL_HOSPITAL;
    static constexpr float kPrepareDelay = 1.3f;
    static constexpr float kAdvanceDelay = 0.2f;
    static constexpr int kInterstitialEvery = 2;
    static constexpr int kFirstRatePoint = 4;
    static constexpr int kHomeScene = 8;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // ---- statics, shared with nothing: the story's controller keeps its own ------------------
    static inline int currentLevel = 0;
    static inline int MaxCompletedLevel = 0;  // read from and saved under the hospital's key
    static inline bool is_stop_rotation = false;
    static inline bool is_baby_crawling = false;
    static void ResetStatics();

    // ---- level bookkeeping -----------------------------------------------------------------
    wm::Ref<wm::GameObject> levelManager;
    Level* current_level_obj = nullptr;
    int previousLevel = -1;
    int maxLevelNo = 9;
    bool isRetrying = false;

    // ---- run-time flags ----------------------------------------------------------------------
    bool isPaused = false, isGameOvered = false, is_current_level_completed = false, wasError = false,
         chating_done = false, isGettingMoreTime = false, is_ad_giving_reward = false, is_getting_hint = false,
         isTryingToLoadAd = false, showPauseDialog = true, is_network_2_dialog_enabled = false,
         is_start_baby_cry = false, has_hand_item = false, is_showing_other_chat_d = false;
    int gameOverCounter = 0, moreTimeCounter = 0;
    wm::Ref<wm::GameObject> hand_item;
    float progress = 0;

    // ---- the rating prompt: per scene, only "rateus" carries over ------------------------------
    int hasRated = 0;
    int next_ratePoint = kFirstRatePoint;
    int rateIncrimentor = 0;

    // ---- the hub's dialogs, as the level machine reads them (taken from the hub at start) -----
    wm::Ref<wm::GameObject> MsgCanvas, MsgCompleteDialog, timesUpDialog, gameOverPanel, unlock_level_dialog,
        rewardDialog, retryDialog, loadingDialog, networkDialog, network_home_dialog, rateDialog, PauseMenu, btn_skip;

    // ---- player, cameras, HUD and the scene's few props ------------------------------------------
    wm::Ref<wm::GameObject> fpsPlayer, fpsCamera, weaponCamera, car_camera, doctor_room_camera, particlesCamera,
        canvas_particles, canvas_progress, canvas_dialog, CFCanvas, hintButton, footSteps, mapObject, miniMap,
        coins_manager, baby, active_kid, toy_hand, house_exterior, gate_gaurage, mom_kidsroom_collider2;
    std::vector<glm::vec3> fps_start_positions;
    std::vector<float> fps_start_rotations;
    wm::Ref<wm::Text> currentTaskMsg, game_finsh_d_msg_text;
    std::vector<wm::Ref<wm::GameObject>> highlightedObjects;
    int previous_glow_id = -1, previousLevelPathId = -1;

    // ---- lifetime and the menu ---------------------------------------------------------------------
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void EnableValues();
    // A level button was pressed: its menu position is in `current_level_id`.
    void OnLevelSelected();

    // ---- one level (levels) ----------------------------------------------------------------------
    void InitLevel(int level);
    using ChapterFlow::InitLevel;
    void ResetAllObjects();
    void SetupLevel(int level);
    void HideLevelObjects(int id);
    void ShowIntro(int level);
    void setPosition();
    void OnMsgPositiveBtnClick();
    void OnPositiveButton();
    void SetMapPoint(int id);
    void SetMapPoint();
    void activatePath(int id);
    void EnableGlow(int id);
    void OnLevelComplete();
    // The completion's offer of the next level, a retry or home (callbacks 4, 5 and 6).
    void ShowLevelCompleteDialog();
    void OnNext();
    void OnRetry();
    void OnLevelExit();
    void OnButtonFinishMoreGames();
    void HideAllDialogs();
    void ShowGameFinishParticles(bool = false, bool = false, bool = false);
    void HideGameFinishParticles(bool = false, bool = false, bool = false);
    void ShowCFCanvas();
    void HideCFCanvas();
    void OnMessegeDone();
    void Set_Hand_Item(wm::GameObject* item);
    // A hospital object used or walked into. This scene lacks the props its own sequence
    // swaps, so the step closes at once when the object is the current step's.
    void OnHospitalObjectUsed(wm::GameObject* object, bool held);

    // ---- answers, pause and the paid offers (answers) -------------------------------------------
    void OnDialogUtilsCallback(DialogUtils::CallbackType type);
    void OnSoundClick();
    void PlayTikTokSound();
    void OnPaused();
    void OnLevelResume();
    void OnLevelUnlocking();
    void OnRatingStart();
    void PauseAllSounds();
    void PauseAllAnimations() { PauseKidAnim(!isPaused); }
    void PlayAllAnimations() { PauseKidAnim(!isPaused); }
    // The kid's animator on (true) or off, also while the kid is hidden.
    void PauseKidAnim(bool val);
    void SetProgress() {}
    void OnChatDialogComplete();
    // What a chat's lines ask: the baby cries, the kid says hi.
    void SetBabyCry();
    void PlayKidHi();

    SmoothMouseLook* Look() const;

protected:
    // Hooks of the level machine.
    static void ShowInstruction(int id) { DialogUtils::SetMessage(id); }
    void OnLevelSetUpStart();
    void OnLevelDone();

private:
    void StageLevel(int level);
    // The level's kid, child 3 of its main object, shown at its first pose with its animator on.
    void TakeKid(int level, bool toSpot);
    // The doctor's-room camera at pose `pose` of its follow component.
    void RoomCameraTo(int pose);
    void StopTimedCalls();
    template <class T>
    static bool InRange(const std::vector<T>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size());
    }
    static void BindLevelMethods(wm::MethodTable& t);

    std::vector<int> subscriptions_;
};

extern template class ChapterFlow<ReferenceManager_Night>;
