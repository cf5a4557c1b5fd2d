#pragma once
// A fixed usable object of the night (a drawer, wardrobe or fridge): each use flips its doors,
// shows or later hides what is inside, serves the step when it is the target, and raises its
// own click event last.

#include <vector>

#include "core/Instruction.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace wm {
class Animator;
}

class ItemAbilityStatic : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ItemAbilityStatic, wm::MonoBehaviour)
public:
    static constexpr float kCoverBack = 2;
    static constexpr float kHideInside = 1;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    Interaction_Type interaction_Type = Interaction_Type::INTERACTABLE;
    int item_id = 0;
    std::shared_ptr<const wm::AudioClip> click_sound;
    std::vector<wm::Ref<wm::Animator>> animators;
    wm::EventList OnStaticItemClick;
    bool updateInnerItems = false;
    std::vector<wm::Ref<wm::GameObject>> objectToOnOff;

    void PickUpItem() override;
    void SetupInnerObjects(bool val);
    void HideInnerObjects();
    void ShowCFCanvas();

private:
    void FlipDoors();
};
