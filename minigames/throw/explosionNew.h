#pragma once
// The frozen explosive of a throw-game level: set off by the diaper while the rig stands,
// or by the ice block in front of it, it fells every living opponent within its range.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerReceiver.h"

namespace wm {
class Collider;
}

namespace ThrowGame {

class OpponentController;

class explosionNew : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(explosionNew, wm::MonoBehaviour, "explosionNew")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float range = 0;
    float force = 5;
    bool found = false;
    wm::Ref<wm::Transform> healthCanvasTransform;

    void OnTriggerEnter(wm::Collider* other) override;
    void Explode();
    void TurnHealthCanvasOff();

private:
    void KnockOut(OpponentController& opponent);
};

}  // namespace ThrowGame
