#pragma once
// The washing machine's door and drum: the basket's clothes go in and the wash starts; in the
// baby level the drum is stopped, the door opened and the baby taken out.

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "player/IPickable.h"

class ReferenceManager;

class WMPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(WMPickup, wm::MonoBehaviour)
public:
    static constexpr float kWashDelay = 0.6f;  // from the door closing to the wash
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;
    void PlayWashingMaching();
    void EnableCollider();
    // The machine's door and drum, on the controller's animators.
    static bool DoorOpen(const ReferenceManager& house);
    static void SetDoor(const ReferenceManager& house, bool open);
    static bool DrumTurns(const ReferenceManager& house);
    static void StopDrum(const ReferenceManager& house);

    wm::Ref<wm::Animator> drumAnim, doorAnim;  // the scene's; the controller's are the ones used
    int clothes_id = 0;
    int id = 64;

private:
    void LoadBasket(ReferenceManager& house);
    void BabyLevel(ReferenceManager& house);
};
