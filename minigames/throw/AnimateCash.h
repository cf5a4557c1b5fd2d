#pragma once
// Cash icons that fly into the throw game's cash counter: each shrinks on its way, and
// every arrival pulses the counter with the coin sound.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ThrowGame {

class AnimateCash : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(AnimateCash, wm::MonoBehaviour, "AnimateCash")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float duration = 0.5f;
    float flowerAnimationSpeed = 1;
    wm::Ref<wm::Transform> destinationPoint;
    bool once = true;

    void Start() override;
    void AnimateTheCash();
    // Hides every icon.
    void TurnCashOff();

private:
    void Arrived();
};

}  // namespace ThrowGame
