#pragma once
// Stand-in of the low-memory house controller: the use-ray receiver, the hand-event targets and
// the guidance calls, which record what reached them, and the wash of a held item.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace wm {
class Collider;
class GameObject;
}  // namespace wm

class ReferenceManagerLED : public Singleton<ReferenceManagerLED> {
    WM_COMPONENT(ReferenceManagerLED, Singleton<ReferenceManagerLED>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    // The use-ray's hit, every frame it rests on a usable object.
    void onItemHit(wm::Collider* hit);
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
    // The fires: the extinguisher's pick-up, the spray of fire `current_plate_id` and the
    // marker at a point; recorded.
    void PlayFEPickAnimation(bool val) { heard.emplace_back(std::string("PlayFEPickAnimation ") + (val ? "on" : "off")); }
    void PlayFireExtinguisher() { heard.emplace_back("PlayFireExtinguisher " + std::to_string(current_plate_id)); }
    void SetMapPoint(glm::vec3 position);
    void SetBabyItem(wm::GameObject* obj);
    // The wash of a held item: every frame while not paused the fill advances at the wash
    // button's rate and reports; at 1 it stops and reports its completion once.
    void ShowWasingProgress(std::function<void(float)> onProgressUpdate, std::function<void(float)> onProgressComplete);
    void Update() override;

    wm::Ref<wm::GameObject> fpsCamera;  // the player's camera; its first child pulses the glow
    int itemHits = 0;  // use-ray hits heard, directly and through the player's event
    wm::Ref<wm::Collider> lastItemHit;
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

private:
    int subscription_ = 0;
    bool washLoop_ = false;
    std::function<void(float)> onWashUpdate_, onWashComplete_;
};
