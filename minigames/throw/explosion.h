#pragma once
// An explosive of a throw-game level: the diaper sets it off and it knocks out every opponent
// within its range.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerReceiver.h"

namespace wm {
class Collider;
}

namespace ThrowGame {

class OpponentController;

class explosion : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(explosion, wm::MonoBehaviour, "explosion")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float range = 0;
    float force = 5;
    wm::Ref<wm::Transform> enemies;  // the opponents it guards
    bool found = false;
    wm::Ref<wm::Transform> healthCanvasTransform;

    void OnTriggerEnter(wm::Collider* other) override;
    void Explode();
    void TurnHealthCanvasOff();
    // Wins the level when a blast took its last opponent.
    static void CompleteIfNoneLeft();

private:
    void KnockOut(OpponentController& opponent);
    void ScanGuarded();
};

}  // namespace ThrowGame
