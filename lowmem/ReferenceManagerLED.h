#pragma once
// Stand-in of the low-memory house controller: the hand-event targets and the guidance calls,
// which record what reached them, and the wash of a held item on the chapters' progress loop.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "chapters/common/ChapterBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace wm {
class GameObject;
}  // namespace wm

class ReferenceManagerLED : public ChapterBase<ReferenceManagerLED> {
    WM_COMPONENT(ReferenceManagerLED, ChapterBase<ReferenceManagerLED>)
public:
    static constexpr Chapter kRunningChapter = Chapter::LowMemoryHouse;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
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
