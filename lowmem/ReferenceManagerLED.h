#pragma once
// Stand-in of the low-memory house controller: the use-ray receiver and the hand-event targets, which record what reached them.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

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

    wm::Ref<wm::GameObject> fpsCamera;  // the player's camera; its first child pulses the glow
    int itemHits = 0;  // use-ray hits heard, directly and through the player's event
    wm::Ref<wm::Collider> lastItemHit;
    std::vector<std::string> heard;  // the hand events that reached it, in order
    int currentLevel = 0;           // the level type being played
    int has_to_show_tutorial = 0;   // 1 once its control tutorial is done

private:
    int subscription_ = 0;
};
