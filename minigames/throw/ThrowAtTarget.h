#pragma once
// An object an opponent holds and throws at the player: after a short delay it flies the
// game's ballistic arc onto the player's target point, and the first time it reaches the
// player it takes one share of the player's health; the last share loses the level.

#include "engine/coroutine/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerReceiver.h"

namespace ThrowGame {

class OpponentController;

class ThrowAtTarget : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(ThrowAtTarget, wm::MonoBehaviour, "ThrowAtTarget")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> Target;
    wm::Ref<OpponentController> opponent;
    float firingAngle = 25;
    float gravity = 2.75f;
    float initialDelay = 0.5f;
    bool canThrow = true;
    bool once = true;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(wm::Collider* other) override;

    // The player lost their last share of health to this object.
    void KillPlayer();
    // Both kinds of thrown things: a wait, then under the player's body (keeping where it
    // is) and along the ballistic arc onto `target`.
    static wm::Coroutine FlyAtPlayer(wm::Transform* thrown, wm::Ref<wm::Transform> target, float delay,
                                     float firingAngle, float gravity);

private:
    wm::Coroutine SimulateProjectile();

    wm::CoroutineId flight_{};
    bool flying_ = false;
};

}  // namespace ThrowGame
