#pragma once
// The low-memory house controller: the cycle of levels saved under "currentlevelled", each
// level's text and countdown, completion into its own "Level Completed" dialog with an
// interstitial, and Next to the following level of the cycle (ReferenceManagerLED_flow.cpp).
// The hand-event targets and the guidance calls still record what reached them, and a held
// item washes on the chapters' progress loop.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "chapters/common/ChapterBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace wm {
class GameObject;
}  // namespace wm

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
    // Its own control tutorial's next step, and the end of a glow; recorded.
    void PlayTutorial() { heard.emplace_back("PlayTutorial"); }
    void DisableGlow(int id) { heard.emplace_back("DisableGlow " + std::to_string(id)); }
    // Guidance, the wash button and the view's turn; recorded.
    void activatePath(int id) { heard.emplace_back("activatePath " + std::to_string(id)); }
    void SetMapPoint(int val) { heard.emplace_back("SetMapPoint " + std::to_string(val)); }
    void EnableGlow(int id, bool val);
    void OnbtnClicked() { heard.emplace_back("OnbtnClicked"); }
    void Rotate_to_Position(wm::GameObject* obj, wm::GameObject* rotObj);
    // The wash of a held item fills at the wash button's rate.
    void Update() override { ProgressUpdate(); }
    void SetProgress();
    // The fires: the extinguisher's pick-up, the spray of fire `current_plate_id` and the
    // marker at a point; recorded.
    void PlayFEPickAnimation(bool val) { heard.emplace_back(std::string("PlayFEPickAnimation ") + (val ? "on" : "off")); }
    void PlayFireExtinguisher() { heard.emplace_back("PlayFireExtinguisher " + std::to_string(current_plate_id)); }
    void SetMapPoint(glm::vec3 position);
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

    static constexpr float kWashSpeed = 0.5f;  // per second, the wash button's rate for held items
};

}  // namespace led
